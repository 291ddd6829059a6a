#pragma once

#include <string>
#include <string_view>

// The library keeps text as UTF-8; the Win32 API's W functions take UTF-16. A byte that is
// not UTF-8 becomes U+FFFD, as it does on the other platform.
std::wstring ToWide(std::string_view text);
std::string ToUtf8(std::wstring_view text);
