/*
 * Builds a dialog template in memory as a run of 16-bit words: the header, the title, then the
 * icon, the message and the button. The order and width of the appended values are the binary
 * format Windows reads, so no field can be dropped or moved.
 */
#include "Win32Private.h"

#include "ErrorBoxText.h"
#include "TErrorBox.h"

namespace {

void Append(std::vector<WORD>& dialog, DWORD value)
{
    // The low word goes first, as a DWORD lies in memory on Windows.
    dialog.push_back(LOWORD(value));
    dialog.push_back(HIWORD(value));
}

void AppendText(std::vector<WORD>& dialog, std::wstring_view text)
{
    for (const wchar_t c : text) dialog.push_back(static_cast<WORD>(c));
    dialog.push_back(0);
}

// An item at 0,0 of no size: the box lays itself out in pixels once it knows its DPI.
void AppendItem(std::vector<WORD>& dialog, DWORD style, WORD id, WORD windowClass, std::wstring_view text)
{
    // Each item must start on a DWORD boundary: after 15 words one of padding makes 16.
    if (dialog.size() % 2) dialog.push_back(0);
    Append(dialog, WS_CHILD | WS_VISIBLE | style);
    Append(dialog, 0);
    // 0xFFFF announces that a predefined class number follows instead of a class name.
    dialog.insert(dialog.end(), {0, 0, 0, 0, id, 0xFFFF, windowClass});
    AppendText(dialog, text);
    // No creation data follows the item.
    dialog.push_back(0);
}

} // namespace

std::vector<WORD> ErrorBoxTemplate(std::wstring_view title, std::wstring_view text)
{
    std::vector<WORD> dialog;
    Append(dialog, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    Append(dialog, 0);
    // The 3 is the item count and must match the AppendItem calls below. Then come position and
    // size, no menu and the standard dialog class.
    dialog.insert(dialog.end(), {3, 0, 0, 0, 0, 0, 0});
    AppendText(dialog, title);
    constexpr WORD Button = 0x0080;
    constexpr WORD Static = 0x0082;
    AppendItem(dialog, SS_ICON, ErrorBoxIconId, Static, L"");
    AppendItem(dialog, SS_OWNERDRAW | SS_NOPREFIX, TErrorBox::MessageId, Static, text);
    AppendItem(dialog, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, IDOK, Button, ToWide(ErrorBoxButtonText));
    return dialog;
}
