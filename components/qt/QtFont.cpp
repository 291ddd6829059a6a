/*
 * Lays a form's font over a copy of the base font.
 */
#include "QtPrivate.h"

QFont ToQFont(const TFont& font, const QFont& base)
{
    QFont result = base;
    result.setFamily(ToQString(font.Name()));
    if (const int pixels = font.CharacterHeight()) result.setPixelSize(pixels);
    // Styles are set either way, so a bold base turns plain without fsBold.
    result.setBold(font.HasStyle("fsBold"));
    result.setItalic(font.HasStyle("fsItalic"));
    result.setUnderline(font.HasStyle("fsUnderline"));
    result.setStrikeOut(font.HasStyle("fsStrikeOut"));
    return result;
}
