#pragma once

#include "TComponent.h"
#include "TFont.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <memory>

// A component with a Qt widget: place and size in pixels within its parent's client area,
// font, colour and place in the tab order.
// The widget is deleted once, by whichever goes first: the control, or its Qt parent's widget.
// The control watches it through a QPointer, so it never deletes a widget already gone.
class TControl : public TComponent {
public:
    ~TControl() override;

    // Null once the parent's widget has taken this one down with it.
    QWidget* Widget() const { return FWidget.data(); }
    void SetParent(TControl& parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // -1 for a control that never takes the focus.
    int TabOrder() const { return FTabOrder; }

    bool SetProperty(std::string_view name, const TFormValue& value) override;
    void Loaded() override;

protected:
    TControl(TComponent* owner, std::unique_ptr<QWidget> widget);

    // Places the widget; a form places its frame instead.
    virtual void ApplyBounds();
    // The palette role the widget paints its face with, which Color sets.
    virtual QPalette::ColorRole FaceRole() const { return QPalette::Window; }

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    void SetColorRoles(std::initializer_list<QPalette::ColorRole> roles, std::string_view ident);

    QPointer<QWidget> FWidget;
    TFont FFont;
    bool FParentFont = true;
    int FTabOrder = -1;
};
