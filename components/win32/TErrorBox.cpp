#include "TErrorBox.h"

#include "ErrorBoxText.h"
#include "Win32Private.h"

#include <algorithm>
#include <climits>

namespace {

// Windows' own box copies each button's text followed by three blanks.
constexpr TRuledCopyLayout CopyLayout{u"\r\n", u"   "};

// What the box keeps while it is up; it lives in Show.
struct TBox {
    std::wstring Title;
    std::wstring Text;
    std::wstring Drawn;
    // Whether the owner took input before the box disabled it: only then does the box give it back.
    bool OwnerWasEnabled = false;
    bool Failed = false;
    TErrorBoxLayout Layout;
};

TBox* BoxOf(HWND dialog)
{
    return reinterpret_cast<TBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

void Dismiss(HWND dialog, INT_PTR result)
{
    // The owner takes input again before the box goes, so that the activation returns to it
    // rather than to another program's window.
    const TBox* box = BoxOf(dialog);
    if (const HWND owner = GetWindow(dialog, GW_OWNER); owner && box && box->OwnerWasEnabled)
        EnableWindow(owner, TRUE);
    EndDialog(dialog, result);
}

bool IsCopyKey(WPARAM key)
{
    return (key == 'C' || key == VK_INSERT) && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
           GetKeyState(VK_SHIFT) >= 0;
}

void Initialize(HWND dialog, TBox& box)
{
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&box));
    const HWND ok = GetDlgItem(dialog, IDOK);
    // OK holds the focus the whole time the box is up, so it is where Ctrl+C arrives; nothing
    // is copied where the clipboard cannot be had.
    FilterMessages(ok, [dialog](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != WM_KEYDOWN || !IsCopyKey(wParam)) return false;
        if (const TBox* shown = BoxOf(dialog)) PutOnClipboard(dialog, TErrorBox::ClipboardText(shown->Title, shown->Text));
        result = 0;
        return true;
    });
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const SIZE size = LayOutErrorBox(dialog, box.Title, box.Drawn, WindowDpi(owner ? owner : dialog), box.Layout);
    const POINT place = CentredPlace(owner, size, WorkArea(owner ? owner : dialog));
    SetWindowPos(dialog, nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ok), TRUE);
    MessageBeep(MB_ICONHAND);
}

// The text on the window's colour, the strip with OK on the dialog's, as Windows' own box has them.
void PaintBackground(HWND dialog, HDC dc, const TBox& box)
{
    RECT client;
    GetClientRect(dialog, &client);
    RECT text = client;
    text.bottom = box.Layout.StripTop;
    RECT strip = client;
    strip.top = box.Layout.StripTop;
    FillRect(dc, &text, GetSysColorBrush(COLOR_WINDOW));
    FillRect(dc, &strip, GetSysColorBrush(COLOR_3DFACE));
}

void DrawMessage(const DRAWITEMSTRUCT& item, const TBox& box)
{
    RECT bounds = item.rcItem;
    FillRect(item.hDC, &bounds, GetSysColorBrush(COLOR_WINDOW));
    const auto previous = SelectObject(item.hDC, ErrorBoxFont(box.Layout));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, box.Drawn.c_str(), static_cast<int>(std::min<std::size_t>(box.Drawn.size(), INT_MAX)),
              &bounds, ErrorBoxTextFlags);
    SelectObject(item.hDC, previous);
}

INT_PTR Handled(HWND dialog, LRESULT result)
{
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        TBox* box = BoxOf(dialog);
        switch (message) {
        case WM_INITDIALOG:
            box = reinterpret_cast<TBox*>(lParam);
            try {
                Initialize(dialog, *box);
            } catch (...) {
                box->Failed = true;
                Dismiss(dialog, -1);
            }
            return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Dismiss(dialog, IDOK);
            return TRUE;
        case WM_CLOSE: Dismiss(dialog, IDOK); return TRUE;
        case WM_ERASEBKGND:
            if (!box) return FALSE;
            PaintBackground(dialog, reinterpret_cast<HDC>(wParam), *box);
            return Handled(dialog, TRUE);
        case WM_CTLCOLORSTATIC:
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW));
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (!box || item->hwndItem != GetDlgItem(dialog, TErrorBox::MessageId)) return FALSE;
            DrawMessage(*item, *box);
            return Handled(dialog, TRUE);
        }
        case WM_DPICHANGED: {
            if (!box) return FALSE;
            const SIZE size = LayOutErrorBox(dialog, box->Title, box->Drawn, HIWORD(wParam), box->Layout);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(dialog, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(dialog, nullptr, TRUE);
            return Handled(dialog, 0);
        }
        default: return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

} // namespace

void TErrorBox::Show(HWND owner, const std::string& title, const std::string& text,
                     const std::vector<TArgumentSpan>& quoted)
{
    TBox box;
    box.Title = ToWide(title);
    box.Text = ToWide(text);
    const auto utf16Length = [](std::string_view part) { return ToWide(part).size(); };
    box.Drawn = ToWide(QuotesIsolated(ToUtf16(box.Text), Utf16Ranges(text, quoted, utf16Length)));
    const HWND topLevel = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    box.OwnerWasEnabled = topLevel && IsWindowEnabled(topLevel);
    const std::vector<WORD> dialog = ErrorBoxTemplate(box.Title, box.Text);
    const HWND focus = GetFocus();
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                                   reinterpret_cast<LPCDLGTEMPLATEW>(dialog.data()), owner, BoxProc,
                                                   reinterpret_cast<LPARAM>(&box));
    // A box that could not be made still says what went wrong.
    if (result == -1 || box.Failed) MessageBoxW(owner, box.Text.c_str(), box.Title.c_str(), MB_OK | MB_ICONHAND);
    if (focus && IsWindow(focus)) SetFocus(focus);
}

std::wstring TErrorBox::ClipboardText(const std::wstring& title, const std::wstring& text)
{
    return ToWide(RuledCopy(ToUtf16(title), ToUtf16(text), CopyLayout));
}
