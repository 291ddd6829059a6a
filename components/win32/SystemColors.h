#pragma once

#include <windows.h>

#include <string_view>

// The colour a colour identifier of a form stands for (FormColors.h); system colours come
// from GetSysColor, so they follow the desktop's scheme. EFormError for an identifier the list
// does not hold.
COLORREF ColorFromIdent(std::string_view ident);
