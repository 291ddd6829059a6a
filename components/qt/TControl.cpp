#include "TControl.h"

#include "QtPrivate.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

namespace {

void SetColorRoles(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, std::string_view ident)
{
    const QColor color = ColorFromIdent(ident);
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : roles) palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace

struct TControl::TWidgetWatch {
    QPointer<QWidget> Widget;
};

TControl::TControl(TComponent* owner, TNativeWidgetOwner widget)
    : TComponent(owner), FWidget(std::make_unique<TWidgetWatch>(TWidgetWatch{widget.release()}))
{
}

TControl::~TControl()
{
    // The owned controls go first, each taking its own widget out of this one's.
    DestroyComponents();
    // A widget the parent's has not taken down goes with its control.
    delete FWidget->Widget.data();
}

QWidget* TControl::Widget() const
{
    return FWidget->Widget.data();
}

void TControl::SetParent(TControl& parent)
{
    QWidget* widget = Widget();
    // A parent without a widget holds nothing: the widget stays where it is.
    if (widget && parent.Widget()) widget->setParent(parent.Widget());
}

void TControl::SetColor(std::string_view ident)
{
    static constexpr QPalette::ColorRole Roles[] = {QPalette::Window, QPalette::Base, QPalette::Button};
    QWidget* widget = Widget();
    if (!widget) return;
    const QPalette::ColorRole role = Roles[static_cast<int>(FaceRole())];
    // A plain widget paints no background of its own unless asked to.
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
    SetColorRoles(*widget, {role}, ident);
}

void TControl::PropertiesLoaded()
{
    QWidget* widget = Widget();
    if (FParentFont || !widget) return;
    widget->setFont(ToQFont(FFont, widget->font()));
    // Every text role: this control paints with one of them, and the children that keep its
    // font inherit the colour for whichever role they paint with.
    SetColorRoles(*widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, FFont.ColorIdent());
}

void TControl::ApplyBounds()
{
    if (QWidget* widget = Widget()) widget->setGeometry(FLeft, FTop, FWidth, FHeight);
}
