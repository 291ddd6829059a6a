/*
 * Makes the library's windows, lets filters see their messages first, and measures and scales for
 * a window's density. A control's window starts inside its owner's window or, failing that, in one
 * hidden parking window made at first need. Filters are attached as window subclasses whose data
 * is a heap object the window owns until WM_NCDESTROY. The parking window, the form class and the
 * looked-up system functions are set up once, in function statics.
 */
#include "Win32Window.h"

#include "TControl.h"

#include <commctrl.h>

#include <iterator>
#include <string_view>

namespace {

constexpr wchar_t ParkingClass[] = L"TComponentsParking";
constexpr wchar_t FormClass[] = L"TForm";
constexpr UINT_PTR FilterId = 0x7663;
// Control ids from here on, clear of the ids dialogs' keys send (IDOK, IDCANCEL ...).
constexpr UINT FirstControlId = 0x100;
constexpr UINT ControlIds = 0xF000;

HINSTANCE Instance()
{
    return GetModuleHandleW(nullptr);
}

// WS_CHILD windows need a parent from the start, and this popup is it. It is created without
// WS_VISIBLE, so the children parked in it stay unseen although they carry WS_VISIBLE themselves.
HWND ParkingWindow()
{
    static HWND parking = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = ParkingClass;
        RegisterClassExW(&windowClass);
        return CreateWindowExW(WS_EX_TOOLWINDOW, ParkingClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               Instance(), nullptr);
    }();
    return parking;
}

HICON ProgramIcon(int size)
{
    // LR_SHARED leaves the icon to the system: it must not be passed to DestroyIcon.
    return static_cast<HICON>(LoadImageW(Instance(), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

LRESULT CALLBACK FilterProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* filter = reinterpret_cast<TMessageFilter*>(data);
    // The last message a window gets, so the filter is freed here, after DefSubclassProc has
    // returned. The filter itself is not shown this message.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &FilterProcedure, FilterId);
        // The filter was handed over to the window in FilterMessages.
        const std::unique_ptr<TMessageFilter> owned(filter);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        LRESULT result = 0;
        if ((*filter)(message, wParam, lParam, result)) return result;
    } catch (...) {
        // No exception crosses a window procedure; the window handles the message itself.
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

HWND CreateControlWindow(TComponent* owner, const wchar_t* windowClass, DWORD style, DWORD exStyle)
{
    static UINT next = 0;
    // Runs from 0x100 to 0xF0FF and then starts over, which keeps the id within the 16 bits
    // WM_COMMAND has for it.
    const UINT id = FirstControlId + next++ % ControlIds;
    const auto* control = dynamic_cast<const TControl*>(owner);
    // A null owner, one that is not a TControl, or one with no window yet all lead to the parking
    // window.
    HWND parent = control && control->Widget() ? control->Widget() : ParkingWindow();
    return CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), Instance(), nullptr);
}

const wchar_t* FormWindowClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = FormWindowProcedure;
        windowClass.hInstance = Instance();
        windowClass.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
        windowClass.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A system colour stands in for a brush as its index plus 1, so that index 0 is not taken
        // for no brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FormClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return FormClass;
}

bool IsFormWindow(HWND window)
{
    // Room for one character more than the class name, so that a longer name cannot pass by being
    // cut short: "TFormXY" arrives as "TFormX" and differs, where a buffer of exact size would
    // yield "TForm".
    wchar_t name[std::size(FormClass) + 1] = {};
    return window && GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 &&
           std::wstring_view(name) == FormClass;
}

void FilterMessages(HWND window, TMessageFilter filter)
{
    if (!window) return;
    auto owned = std::make_unique<TMessageFilter>(std::move(filter));
    // Once the subclass is set, FilterProcedure owns the filter, hence the release; if setting it
    // fails, owned still destroys the filter on return.
    if (SetWindowSubclass(window, &FilterProcedure, FilterId, reinterpret_cast<DWORD_PTR>(owned.get())))
        (void)owned.release();
}

UINT WindowDpi(HWND window)
{
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    // Windows 10's; older systems have one density for all monitors.
    static const auto getDpiForWindow = reinterpret_cast<TGetDpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && window) {
        // 0 means the window is not valid; the screen's density then serves instead.
        if (const UINT dpi = getDpiForWindow(window)) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : LayoutDpi;
}

int Scaled(int value, UINT dpi)
{
    // MulDiv multiplies in 64 bits and rounds to the nearest: 15 at 120 dpi is 18.75 and gives 19,
    // where integer division would give 18.
    return MulDiv(value, static_cast<int>(dpi), static_cast<int>(LayoutDpi));
}

SIZE FrameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<TAdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, client.cx, client.cy};
    if (adjustForDpi) adjustForDpi(&frame, style, FALSE, exStyle, dpi);
    else AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    // The adjustment moves left and top below 0, so the size is a difference: with borders of 8
    // and a top of 31, a 400 by 300 client becomes -8, -31, 408, 308, hence 416 by 339.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

std::wstring WindowText(HWND window)
{
    if (!window) return {};
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return {};
    // WM_GETTEXTLENGTH may report more than the text holds, so the string is cut afterwards to
    // what WM_GETTEXT says it copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void DeliverMessage(const MSG& message)
{
    // The message is usually for a control inside the form, so the form is sought at the top of
    // its parents. A message posted to the thread has no window and skips the dialog keys.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // When IsDialogMessageW returns true it has already translated and dispatched the message;
    // going on would deliver it twice.
    if (IsFormWindow(root) && IsDialogMessageW(root, const_cast<MSG*>(&message))) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
