#include "TControl.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TControl::Published)> TControl::Setters =
    BindPublished<TControl, &TControl::SetLeft, &TControl::SetTop, &TControl::SetWidth, &TControl::SetHeight,
                  &TControl::SetColor, &TControl::SetParentFont, &TControl::SetFontCharset, &TControl::SetFontColor,
                  &TControl::SetFontHeight, &TControl::SetFontName, &TControl::SetFontStyle>();

void TControl::SetFontCharset(std::string_view)
{
    // The platforms' fonts are Unicode: the character set needs no mapping.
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

void TControl::Loaded()
{
    FLoading = false;
    ApplyBounds();
}
