#include "TControl.h"

#include "SystemColors.h"

TControl::TControl(TComponent* owner, std::unique_ptr<QWidget> widget)
    : TComponent(owner), FWidget(widget.release())
{
}

TControl::~TControl()
{
    // The owned controls go first, each taking its own widget out of this one's.
    DestroyComponents();
    // A widget the parent's has not taken down goes with its control.
    delete FWidget.data();
}

void TControl::SetParent(TControl& parent)
{
    FWidget->setParent(parent.Widget());
}

bool TControl::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name == "Left") FLeft = std::get<std::int32_t>(value);
    else if (name == "Top") FTop = std::get<std::int32_t>(value);
    else if (name == "Width") FWidth = std::get<std::int32_t>(value);
    else if (name == "Height") FHeight = std::get<std::int32_t>(value);
    else if (name == "TabOrder") FTabOrder = std::get<std::int32_t>(value);
    else if (name == "ParentFont") FParentFont = std::get<bool>(value);
    else if (name == "Color") {
        // A plain widget paints no background of its own unless asked to.
        if (FaceRole() == QPalette::Window) FWidget->setAutoFillBackground(true);
        SetColorRoles({FaceRole()}, std::get<TFormIdent>(value).Name);
    } else if (name.starts_with("Font.") && FFont.SetProperty(name.substr(5), value)) {
        // A font of its own ends the parent's.
        FParentFont = false;
    } else {
        return TComponent::SetProperty(name, value);
    }
    return true;
}

void TControl::Loaded()
{
    if (!FParentFont) {
        FWidget->setFont(FFont.ToQFont(FWidget->font()));
        // Every text role: this control paints with one of them, and the children that keep
        // its font inherit the colour for whichever role they paint with.
        SetColorRoles({QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, FFont.ColorIdent());
    }
    ApplyBounds();
}

void TControl::ApplyBounds()
{
    FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetColorRoles(std::initializer_list<QPalette::ColorRole> roles, std::string_view ident)
{
    const QColor color = ColorFromIdent(ident);
    QPalette palette = FWidget->palette();
    for (const QPalette::ColorRole role : roles) palette.setColor(role, color);
    FWidget->setPalette(palette);
}
