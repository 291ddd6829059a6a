/*
 * Converts text between UTF-8 and UTF-16 and moves it in and out of windows. Each conversion
 * between the two encodings calls the API twice, first to measure and then to fill a string of
 * exactly that size. ControlText and SetControlText build on these, so their callers handle UTF-8
 * alone.
 */
#include "Win32Private.h"

#include <climits>
#include <stdexcept>

namespace {

// The API counts in int: a larger size throws here instead of being narrowed to a wrong or
// negative count.
int Length(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long for the Win32 API");
    return static_cast<int>(size);
}

} // namespace

std::wstring ToWide(std::string_view text)
{
    // The API fails on a length of 0, so empty text never reaches it.
    if (text.empty()) return {};
    const int size = Length(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), wide);
    return result;
}

std::string ToUtf8(std::wstring_view text)
{
    if (text.empty()) return {};
    const int size = Length(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), bytes, nullptr, nullptr);
    return result;
}

// wchar_t is UTF-16 on Windows: the same units, another type.
std::wstring ToWide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

std::u16string ToUtf16(std::wstring_view text)
{
    return std::u16string(text.begin(), text.end());
}

std::wstring WindowText(HWND window)
{
    if (!window) return {};
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return {};
    // One more for the terminator WM_GETTEXT writes: for "abc" length is 3, the buffer 4 and
    // copied 3, and the resize drops the rest.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

std::string ControlText(HWND window)
{
    return ToUtf8(WindowText(window));
}

void SetControlText(HWND window, std::string_view text)
{
    if (window) SetWindowTextW(window, ToWide(text).c_str());
}
