#pragma once

#include <QColor>

#include <string_view>

// The colour a colour identifier of a form stands for (FormColors.h); system colours
// come from the application's palette, so they follow the desktop's theme. EFormError for
// an identifier the list does not hold.
QColor ColorFromIdent(std::string_view ident);
