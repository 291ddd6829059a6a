#include "TFont.h"

#include "QtText.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>

QFont TFont::ToQFont(const QFont& base) const
{
    QFont font = base;
    font.setFamily(ToQString(FName));
    // A cell is about a fifth taller than its characters; no height keeps the base's size.
    if (FHeight != 0) {
        const int pixels = FHeight < 0 ? -FHeight : static_cast<int>(std::lround(FHeight / 1.2));
        font.setPixelSize(std::max(pixels, 1));
    }
    const auto has = [this](std::string_view member) {
        return std::find(FStyle.Members.begin(), FStyle.Members.end(), member) != FStyle.Members.end();
    };
    font.setBold(has("fsBold"));
    font.setItalic(has("fsItalic"));
    font.setUnderline(has("fsUnderline"));
    font.setStrikeOut(has("fsStrikeOut"));
    return font;
}
