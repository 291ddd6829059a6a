#include "Win32Private.h"

#include "EFormError.h"
#include "FormColors.h"

#include <string>

namespace {

// Every system colour has an index: the switch names them all, so a new one cannot be missed.
int IndexOf(TSystemColor color)
{
    switch (color) {
    case TSystemColor::BtnFace: return COLOR_BTNFACE;
    case TSystemColor::BtnText: return COLOR_BTNTEXT;
    case TSystemColor::Window: return COLOR_WINDOW;
    case TSystemColor::WindowText: return COLOR_WINDOWTEXT;
    case TSystemColor::Highlight: return COLOR_HIGHLIGHT;
    case TSystemColor::HighlightText: return COLOR_HIGHLIGHTTEXT;
    case TSystemColor::None: break;
    }
    return COLOR_WINDOW;
}

} // namespace

COLORREF ColorFromIdent(std::string_view ident)
{
    const TColorInfo* color = FindFormColor(ident);
    if (!color) throw EFormError("unknown colour '" + std::string(ident) + "'");
    if (color->System != TSystemColor::None) return GetSysColor(IndexOf(color->System));
    return RGB((color->Rgb >> 16) & 0xFF, (color->Rgb >> 8) & 0xFF, color->Rgb & 0xFF);
}
