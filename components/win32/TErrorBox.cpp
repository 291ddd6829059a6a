#include "TErrorBox.h"

#include "Win32Text.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr wchar_t LeftToRightEmbedding = 0x202A;
constexpr wchar_t RightToLeftEmbedding = 0x202B;
constexpr wchar_t PopDirectionalFormatting = 0x202C;
constexpr wchar_t LeftToRightOverride = 0x202D;
constexpr wchar_t RightToLeftOverride = 0x202E;
constexpr wchar_t LeftToRightIsolate = 0x2066;
constexpr wchar_t RightToLeftIsolate = 0x2067;
constexpr wchar_t FirstStrongIsolate = 0x2068;
constexpr wchar_t PopDirectionalIsolate = 0x2069;

constexpr int IconId = 20;
constexpr wchar_t OkText[] = L"OK";
// Windows' own box copies each button's text followed by three blanks.
constexpr wchar_t CopiedButtonGap[] = L"   ";
constexpr wchar_t CopyRule[] = L"---------------------------\r\n";
// Left to right whatever the text's first character: no DT_RTLREADING. DT_EDITCONTROL breaks a
// word wider than the box, as an entry of one long word would be.
constexpr UINT TextFlags = DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;

// The layout at 96 dpi, in pixels.
constexpr int IconSize = 32;
constexpr int Margin = 12;
constexpr int TextGap = 12;
constexpr int RightMargin = 24;
constexpr int ContentPadding = 20;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 26;
constexpr int ButtonPadding = 11;

bool IsParagraphSeparator(wchar_t c)
{
    return c == L'\n' || c == L'\r' || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85 || c == 0x2029;
}

// Whether the character is right to left (or an Arabic digit, or sits where those are the
// default), or a directional control: a text without any is drawn in the order it is written.
bool MayReorder(wchar_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= LeftToRightEmbedding && c <= RightToLeftOverride) ||
           (c >= LeftToRightIsolate && c <= PopDirectionalIsolate) || c == 0x200F ||
           // The high surrogates of U+10800-U+10FFF and U+1E800-U+1EFFF.
           c == 0xD802 || c == 0xD803 || c == 0xD83A || c == 0xD83B;
}

// One part in isolates of its own, a paragraph each (isolates end with their paragraph).
// Whatever the part opens is closed before its isolate ends; a closer that matches nothing the
// part opened does nothing where it stands, and would end the isolate early, so it goes.
std::wstring Isolated(std::wstring_view part)
{
    std::wstring drawn;
    drawn.reserve(part.size() + 2);
    bool inside = false;
    std::wstring closers; // what the part has opened and left open, innermost last
    const auto close = [&] {
        if (!inside) return;
        drawn.append(closers.rbegin(), closers.rend());
        drawn += PopDirectionalIsolate;
        closers.clear();
        inside = false;
    };
    for (const wchar_t c : part) {
        if (IsParagraphSeparator(c)) {
            close();
            drawn += c;
            continue;
        }
        if (!inside) {
            drawn += FirstStrongIsolate;
            inside = true;
        }
        switch (c) {
        case LeftToRightEmbedding:
        case RightToLeftEmbedding:
        case LeftToRightOverride:
        case RightToLeftOverride: closers += PopDirectionalFormatting; break;
        case LeftToRightIsolate:
        case RightToLeftIsolate:
        case FirstStrongIsolate: closers += PopDirectionalIsolate; break;
        case PopDirectionalFormatting:
            // Inside an isolate of the part's own it would do nothing either.
            if (closers.empty() || closers.back() != PopDirectionalFormatting) continue;
            closers.pop_back();
            break;
        case PopDirectionalIsolate: {
            // It closes the embeddings opened inside the isolate it ends.
            const std::size_t isolate = closers.rfind(PopDirectionalIsolate);
            if (isolate == std::wstring::npos) continue;
            closers.erase(isolate);
            break;
        }
        default: break;
        }
        drawn += c;
    }
    close();
    return drawn;
}

// DPI functions of Windows 10; older systems have the one DPI of the screen.
template <class F>
F UserFunction(const char* name)
{
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    if (!user) return nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(user, name)));
}

UINT ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

UINT DpiOf(HWND window)
{
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto getDpi = UserFunction<TGetDpiForWindow>("GetDpiForWindow");
    const UINT dpi = getDpi && window ? getDpi(window) : 0;
    return dpi ? dpi : ScreenDpi();
}

NONCLIENTMETRICSW NonClientMetrics(UINT dpi)
{
    using TForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto forDpi = UserFunction<TForDpi>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const int screen = static_cast<int>(ScreenDpi());
    const int wanted = static_cast<int>(dpi);
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, wanted, screen);
    metrics.lfCaptionFont.lfHeight = MulDiv(metrics.lfCaptionFont.lfHeight, wanted, screen);
    return metrics;
}

void AdjustFrame(RECT& rect, HWND window, UINT dpi)
{
    using TAdjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto forDpi = UserFunction<TAdjust>("AdjustWindowRectExForDpi");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (!forDpi || !forDpi(&rect, style, FALSE, exStyle, dpi)) AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

struct TFontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using TFont = std::unique_ptr<std::remove_pointer_t<HFONT>, TFontDeleter>;

struct TIconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using TIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDeleter>;

// The stop icon at the size asked for; the system's shared one (never destroyed) where
// comctl32 6 is not there to scale it.
HICON StopIcon(int size, TIcon& owned)
{
    using TLoad = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
    if (const HMODULE controls = GetModuleHandleW(L"comctl32.dll")) {
        const auto load = reinterpret_cast<TLoad>(
            reinterpret_cast<void (*)()>(GetProcAddress(controls, "LoadIconWithScaleDown")));
        HICON icon = nullptr;
        if (load && SUCCEEDED(load(nullptr, IDI_HAND, size, size, &icon)) && icon) {
            owned.reset(icon);
            return icon;
        }
    }
    return LoadIconW(nullptr, IDI_HAND);
}

// What the box keeps while it is up; it lives in Show.
struct TBox {
    std::wstring Title;
    std::wstring Text;
    std::wstring Drawn;
    // Whether the owner took input before the box disabled it: only then does the box give it back.
    bool OwnerWasEnabled = false;
    bool Failed = false;
    TFont Font;
    TIcon Icon;
    int StripTop = 0;
};

TBox* BoxOf(HWND dialog)
{
    return reinterpret_cast<TBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

HFONT FontOf(const TBox& box)
{
    return box.Font ? box.Font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void Append(std::vector<WORD>& dialog, DWORD value)
{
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
    if (dialog.size() % 2) dialog.push_back(0);
    Append(dialog, WS_CHILD | WS_VISIBLE | style);
    Append(dialog, 0);
    dialog.insert(dialog.end(), {0, 0, 0, 0, id, 0xFFFF, windowClass});
    AppendText(dialog, text);
    dialog.push_back(0);
}

// The dialog template in memory, so that the box is a standard dialog of class #32770.
std::vector<WORD> Template(const TBox& box)
{
    std::vector<WORD> dialog;
    Append(dialog, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    Append(dialog, 0);
    dialog.insert(dialog.end(), {3, 0, 0, 0, 0, 0, 0});
    AppendText(dialog, box.Title);
    constexpr WORD Button = 0x0080;
    constexpr WORD Static = 0x0082;
    AppendItem(dialog, SS_ICON, IconId, Static, L"");
    AppendItem(dialog, SS_OWNERDRAW | SS_NOPREFIX, TErrorBox::MessageId, Static, box.Text);
    AppendItem(dialog, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, IDOK, Button, OkText);
    return dialog;
}

SIZE TextSize(HWND window, HFONT font, const std::wstring& text, int width, UINT flags)
{
    RECT bounds{0, 0, width, 0};
    const HDC dc = GetDC(window);
    if (!dc) return {width, 0};
    const auto previous = SelectObject(dc, font);
    DrawTextW(dc, text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &bounds,
              flags | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

RECT WorkArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return monitor.rcWork;
}

// Centred over the owner where it is to be seen, else over the work area, and kept inside it.
POINT CentredPlace(HWND owner, SIZE size, const RECT& work)
{
    RECT over = work;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
    const LONG left = over.left + (over.right - over.left - size.cx) / 2;
    const LONG top = over.top + (over.bottom - over.top - size.cy) / 2;
    return {std::clamp(left, work.left, std::max(work.left, work.right - size.cx)),
            std::clamp(top, work.top, std::max(work.top, work.bottom - size.cy))};
}

// Lays the box out as Windows' own message box at the DPI given: the icon top left, the text
// beside it wrapped at two thirds of the work area, OK at the right of a strip below; the box
// sized to that and bounded by the work area. Returns the box's size.
SIZE Layout(HWND dialog, TBox& box, UINT dpi)
{
    const int scale = static_cast<int>(dpi);
    const auto pixels = [scale](int at96) { return MulDiv(at96, scale, 96); };
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const RECT work = WorkArea(owner ? owner : dialog);
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;

    const NONCLIENTMETRICSW metrics = NonClientMetrics(dpi);
    box.Font.reset(CreateFontIndirectW(&metrics.lfMessageFont));
    const HFONT font = FontOf(box);
    const HWND icon = GetDlgItem(dialog, IconId);
    const HWND message = GetDlgItem(dialog, TErrorBox::MessageId);
    const HWND ok = GetDlgItem(dialog, IDOK);
    SendMessageW(message, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int iconSize = pixels(IconSize);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(StopIcon(iconSize, box.Icon)), 0);

    RECT frame{0, 0, 0, 0};
    AdjustFrame(frame, dialog, dpi);
    const int textLeft = pixels(Margin) + iconSize + pixels(TextGap);
    const int chrome = textLeft + pixels(RightMargin);
    const int widest = std::max<int>(workWidth * 2 / 3 - chrome - (frame.right - frame.left), pixels(IconSize));
    SIZE text = TextSize(message, font, box.Drawn, widest, TextFlags);
    const SIZE okText = TextSize(ok, font, OkText, workWidth, DT_SINGLELINE | DT_NOPREFIX);
    const int buttonWidth = std::max<int>(pixels(ButtonWidth), okText.cx + pixels(2 * Margin));
    const int buttonHeight = std::max<int>(pixels(ButtonHeight), okText.cy + pixels(10));
    const int stripHeight = buttonHeight + pixels(2 * ButtonPadding);

    // Wide enough for the title too, as far as the text may be.
    TFont captionFont(CreateFontIndirectW(&metrics.lfCaptionFont));
    const SIZE title = TextSize(dialog, captionFont ? captionFont.get() : font, box.Title, workWidth,
                                DT_SINGLELINE | DT_NOPREFIX);
    const int titleWidth = std::min<int>(title.cx + 3 * metrics.iCaptionWidth, widest + chrome);
    const int clientWidth = std::max({static_cast<int>(textLeft + text.cx + pixels(RightMargin)),
                                      buttonWidth + pixels(2 * Margin), titleWidth});

    const int roomForText = workHeight - (frame.bottom - frame.top) - stripHeight - pixels(2 * ContentPadding);
    text.cy = std::clamp<LONG>(text.cy, 0, std::max(roomForText, 0));
    const int contentHeight = std::max<int>(iconSize, text.cy) + pixels(2 * ContentPadding);
    const int top = pixels(ContentPadding);
    // One line stands level with the middle of the icon.
    const int textTop = text.cy < iconSize ? top + (iconSize - text.cy) / 2 : top;

    MoveWindow(icon, pixels(Margin), top, iconSize, iconSize, FALSE);
    MoveWindow(message, textLeft, textTop, text.cx, text.cy, FALSE);
    MoveWindow(ok, clientWidth - pixels(Margin) - buttonWidth, contentHeight + pixels(ButtonPadding), buttonWidth,
               buttonHeight, FALSE);
    box.StripTop = contentHeight;

    RECT size{0, 0, clientWidth, contentHeight + stripHeight};
    AdjustFrame(size, dialog, dpi);
    return {size.right - size.left, size.bottom - size.top};
}

// Another program may hold the clipboard for a moment (a clipboard manager; under Wine, its
// bridge to the X clipboard, which answers each change): a copy waits a little for it rather
// than being lost.
bool OpenTheClipboard(HWND owner)
{
    constexpr int Attempts = 20;
    constexpr DWORD Pause = 10; // milliseconds: at most a fifth of a second in all
    for (int attempt = 1; attempt < Attempts; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(Pause);
    }
    return OpenClipboard(owner) != FALSE;
}

bool PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenTheClipboard(owner)) return false;
    bool done = false;
    if (EmptyClipboard()) {
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            if (void* target = GlobalLock(memory)) {
                std::memcpy(target, text.c_str(), bytes);
                GlobalUnlock(memory);
                done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            }
            // The clipboard owns the memory only once it has taken it.
            if (!done) GlobalFree(memory);
        }
    }
    CloseClipboard();
    return done;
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

// OK holds the focus the whole time the box is up, so it is where Ctrl+C arrives.
LRESULT CALLBACK OkProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA));
    if (message == WM_KEYDOWN && IsCopyKey(wParam)) {
        try {
            const HWND dialog = GetParent(button);
            if (const TBox* box = BoxOf(dialog))
                PutOnClipboard(dialog, TErrorBox::ClipboardText(box->Title, box->Text));
        } catch (...) {
            // Nothing copied; the box stays as it is.
        }
        return 0;
    }
    return previous ? CallWindowProcW(previous, button, message, wParam, lParam)
                    : DefWindowProcW(button, message, wParam, lParam);
}

void Initialize(HWND dialog, TBox& box)
{
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&box));
    const HWND ok = GetDlgItem(dialog, IDOK);
    SetWindowLongPtrW(ok, GWLP_USERDATA, GetWindowLongPtrW(ok, GWLP_WNDPROC));
    SetWindowLongPtrW(ok, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OkProc));
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const SIZE size = Layout(dialog, box, DpiOf(owner ? owner : dialog));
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
    text.bottom = box.StripTop;
    RECT strip = client;
    strip.top = box.StripTop;
    FillRect(dc, &text, GetSysColorBrush(COLOR_WINDOW));
    FillRect(dc, &strip, GetSysColorBrush(COLOR_3DFACE));
}

void DrawMessage(const DRAWITEMSTRUCT& item, const TBox& box)
{
    RECT bounds = item.rcItem;
    FillRect(item.hDC, &bounds, GetSysColorBrush(COLOR_WINDOW));
    const auto previous = SelectObject(item.hDC, FontOf(box));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, box.Drawn.c_str(), static_cast<int>(std::min<std::size_t>(box.Drawn.size(), INT_MAX)),
              &bounds, TextFlags);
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
            const SIZE size = Layout(dialog, *box, HIWORD(wParam));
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
    box.Drawn = DrawnText(box.Text, Utf16Ranges(text, quoted));
    const HWND topLevel = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    box.OwnerWasEnabled = topLevel && IsWindowEnabled(topLevel);
    const std::vector<WORD> dialog = Template(box);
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
    return CopyRule + title + L"\r\n" + CopyRule + text + L"\r\n" + CopyRule + OkText + CopiedButtonGap + L"\r\n" +
           CopyRule;
}

std::wstring TErrorBox::DrawnText(const std::wstring& text, const std::vector<TRange>& ranges)
{
    std::wstring drawn = text;
    // Nothing to isolate from: and where isolates are no glyphs of the font (Wine's text
    // drawing), they would show as boxes.
    if (std::none_of(text.begin(), text.end(), MayReorder)) return drawn;
    std::vector<TRange> fromTheLast = ranges;
    // From the last, so that what is inserted leaves the earlier ranges where they were.
    std::sort(fromTheLast.begin(), fromTheLast.end(),
              [](const TRange& a, const TRange& b) { return a.first > b.first; });
    for (const auto& [start, length] : fromTheLast) {
        const std::size_t from = std::min(start, text.size());
        const std::size_t size = std::min(length, text.size() - from);
        drawn.replace(from, size, Isolated(std::wstring_view(drawn).substr(from, size)));
    }
    return drawn;
}

std::vector<TErrorBox::TRange> TErrorBox::Utf16Ranges(const std::string& text, const std::vector<TArgumentSpan>& quoted)
{
    const std::string_view all = text;
    std::vector<TRange> ranges;
    ranges.reserve(quoted.size());
    for (const TArgumentSpan& span : quoted) {
        const std::size_t start = std::min(span.Start, all.size());
        const std::size_t length = std::min(span.Length, all.size() - start);
        ranges.emplace_back(ToWide(all.substr(0, start)).size(), ToWide(all.substr(start, length)).size());
    }
    return ranges;
}
