#include "TControl.h"

#include "SystemColors.h"

TControl::TControl(TComponent* owner, std::unique_ptr<QWidget> widget)
    : TComponent(owner), FWidget(std::move(widget))
{
}

TControl::~TControl()
{
    // The owned controls' widgets live inside this one's: they go first, each by its own owner.
    DestroyComponents();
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
        FWidget->setAutoFillBackground(true);
        SetColorRole(QPalette::Window, std::get<TFormIdent>(value).Name);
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
        SetColorRole(QPalette::WindowText, FFont.ColorIdent());
        SetColorRole(QPalette::Text, FFont.ColorIdent());
    }
    ApplyBounds();
}

void TControl::ApplyBounds()
{
    FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetColorRole(QPalette::ColorRole role, std::string_view ident)
{
    QPalette palette = FWidget->palette();
    palette.setColor(role, ColorFromIdent(ident));
    FWidget->setPalette(palette);
}
