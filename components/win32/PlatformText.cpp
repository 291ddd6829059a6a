/*
 * Lowers the case of UTF-8 text by way of UTF-16, under the invariant locale so that the user's
 * language does not change the result.
 */
#include "PlatformText.h"

#include "Win32Private.h"

#include <windows.h>

#include <climits>

const std::string_view PathSeparators = "\\/";

std::string LowerCase(std::string_view text)
{
    std::wstring wide = ToWide(text);
    // The mapping takes its length as an int and rejects 0, so such texts are returned unchanged.
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX)) return std::string(text);
    const int size = static_cast<int>(wide.size());
    // Lower case may change a text's length: asked first, then made.
    const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.c_str(), size, nullptr, 0, nullptr,
                                     nullptr, 0);
    // The fallback works in place, character by character, and keeps the length.
    if (length <= 0) {
        CharLowerBuffW(wide.data(), static_cast<DWORD>(size));
        return ToUtf8(wide);
    }
    std::wstring lower(static_cast<std::size_t>(length), L'\0');
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.c_str(), size, lower.data(), length, nullptr, nullptr, 0);
    return ToUtf8(lower);
}
