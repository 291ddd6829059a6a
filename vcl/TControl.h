#pragma once

#include "TComponent.h"
#include "TFont.h"

#include <QWidget>

#include <memory>

// A component with a Qt widget: place and size in pixels within its parent's client area,
// font, colour and place in the tab order.
class TControl : public TComponent {
public:
    ~TControl() override;

    QWidget* Widget() const { return FWidget.get(); }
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
    // Sets a colour role from a colour identifier.
    void SetColorRole(QPalette::ColorRole role, std::string_view ident);

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    std::unique_ptr<QWidget> FWidget;
    TFont FFont;
    bool FParentFont = true;
    int FTabOrder = -1;
};
