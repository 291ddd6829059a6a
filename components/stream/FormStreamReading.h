#pragma once

#include "TFormObject.h"

#include <string_view>

// Reads a binary form stream back into a form description. A bad signature, truncation,
// an unknown tag, nesting deeper than FormStream::MaxDepth or bytes after the end raise
// EFormError naming the offset.

TFormObject ReadFormStream(std::string_view bytes);
