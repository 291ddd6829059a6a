
/*
 * Resolves a colour identifier in two steps: the form colour table is searched first, then a
 * system colour is read from the application's palette by role, and any other comes from the
 * entry's own RGB value.
 */
#include "EFormError.h"
#include "FormColors.h"
#include "QtPrivate.h"

#include <QGuiApplication>
#include <QPalette>

#include <string>

namespace {

// Every system colour has a role: the switch names them all, so a new one cannot be missed.
QPalette::ColorRole RoleOf(TSystemColor color)
{
    switch (color) {
    case TSystemColor::BtnFace: return QPalette::Button;
    case TSystemColor::BtnText: return QPalette::ButtonText;
    case TSystemColor::Window: return QPalette::Base;
    case TSystemColor::WindowText: return QPalette::WindowText;
    case TSystemColor::Highlight: return QPalette::Highlight;
    case TSystemColor::HighlightText: return QPalette::HighlightedText;
    case TSystemColor::None: break;
    }
    return QPalette::NoRole;
}

} // namespace

QColor ColorFromIdent(std::string_view ident)
{
    const TColorInfo* color = FindFormColor(ident);
    if (!color) throw EFormError("unknown colour '" + std::string(ident) + "'");
    // The palette is read at each call, so a colour fetched earlier keeps its old value after a
    // theme change.
    if (color->System != TSystemColor::None) return QGuiApplication::palette().color(RoleOf(color->System));
    // fromRgb ignores the top byte and yields an opaque colour: 0xFF8000 gives red 255, green 128,
    // blue 0.
    return QColor::fromRgb(static_cast<QRgb>(color->Rgb));
}
