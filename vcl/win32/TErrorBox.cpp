#include "TErrorBox.h"

#include "Win32Text.h"

#include <windows.h>

// A stand-in until the box of our own: Windows' message box.
void TErrorBox::Show(HWND owner, const std::string& title, const std::string& text, const std::vector<TArgumentSpan>&)
{
    MessageBoxW(owner, ToWide(text).c_str(), ToWide(title).c_str(), MB_OK | MB_ICONSTOP);
}

std::wstring TErrorBox::ClipboardText(const std::wstring& title, const std::wstring& text)
{
    return title + L"\r\n" + text;
}
