#include "TControl.h"

#include "PublishedSetters.h"
#include "SystemColors.h"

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

const std::array<TPropertySetter, std::size(TControl::Published)> TControl::Setters =
    BindPublished<TControl, &TControl::SetLeft, &TControl::SetTop, &TControl::SetWidth, &TControl::SetHeight,
                  &TControl::SetColor, &TControl::SetParentFont, &TControl::SetFontCharset, &TControl::SetFontColor,
                  &TControl::SetFontHeight, &TControl::SetFontName, &TControl::SetFontStyle>();

TControl::TControl(TComponent* owner, std::unique_ptr<QWidget> widget)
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

void TControl::SetFontCharset(std::string_view)
{
    // Qt's fonts are Unicode: the character set needs no mapping.
    FParentFont = false;
}

void TControl::SetFontColor(std::string_view ident)
{
    FFont.SetColor(ident);
    FParentFont = false;
}

void TControl::SetFontHeight(std::int32_t height)
{
    FFont.SetHeight(height);
    FParentFont = false;
}

void TControl::SetFontName(std::string_view name)
{
    FFont.SetName(name);
    FParentFont = false;
}

void TControl::SetFontStyle(const TFormSet& style)
{
    FFont.SetStyle(style);
    FParentFont = false;
}

void TControl::PropertiesLoaded()
{
    QWidget* widget = Widget();
    if (FParentFont || !widget) return;
    widget->setFont(FFont.ToQFont(widget->font()));
    // Every text role: this control paints with one of them, and the children that keep its
    // font inherit the colour for whichever role they paint with.
    SetColorRoles(*widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, FFont.ColorIdent());
}

void TControl::Loaded()
{
    ApplyBounds();
}

void TControl::ApplyBounds()
{
    if (QWidget* widget = Widget()) widget->setGeometry(FLeft, FTop, FWidth, FHeight);
}
