#include "TFont.h"

#include "QtText.h"

#include <QString>

#include <algorithm>
#include <cmath>

bool TFont::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name == "Name") FName = std::get<std::string>(value);
    else if (name == "Height") FHeight = std::get<std::int32_t>(value);
    else if (name == "Color") FColor = std::get<TFormIdent>(value).Name;
    else if (name == "Style") FStyle = std::get<TFormSet>(value);
    // Qt's fonts are Unicode: the character set needs no mapping.
    else if (name == "Charset") {}
    else return false;
    return true;
}

QFont TFont::ToQFont(const QFont& base) const
{
    QFont font = base;
    font.setFamily(ToQString(FName));
    // A cell is about a fifth taller than its characters.
    const int pixels = FHeight < 0 ? -FHeight : static_cast<int>(std::lround(FHeight / 1.2));
    font.setPixelSize(std::max(pixels, 1));
    const auto has = [this](std::string_view member) {
        return std::find(FStyle.Members.begin(), FStyle.Members.end(), member) != FStyle.Members.end();
    };
    font.setBold(has("fsBold"));
    font.setItalic(has("fsItalic"));
    font.setUnderline(has("fsUnderline"));
    font.setStrikeOut(has("fsStrikeOut"));
    return font;
}
