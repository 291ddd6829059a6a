#include "Win32Private.h"

#include "TControl.h"

namespace {

constexpr wchar_t ParkingClass[] = L"TComponentsParking";
// Control ids from here on, clear of the ids dialogs' keys send (IDOK, IDCANCEL ...).
constexpr UINT FirstControlId = 0x100;
constexpr UINT ControlIds = 0xF000;

HWND MakeParkingWindow()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = ParkingClass;
    // Registered already by an earlier attempt whose window could not be made.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        ThrowLastError("The window class for controls without a parent could not be registered");
    const HWND parking = CreateWindowExW(WS_EX_TOOLWINDOW, ParkingClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                         windowClass.hInstance, nullptr);
    if (!parking) ThrowLastError("The window for controls without a parent could not be made");
    return parking;
}

// Made at the first call; a failed attempt is made again at the next.
HWND ParkingWindow()
{
    static const HWND parking = MakeParkingWindow();
    return parking;
}

} // namespace

HWND CreateControlWindow(TComponent* owner, const wchar_t* windowClass, DWORD style, DWORD exStyle)
{
    static UINT next = 0;
    const UINT id = FirstControlId + next++ % ControlIds;
    const auto* control = dynamic_cast<const TControl*>(owner);
    HWND parent = control && control->Widget() ? control->Widget() : ParkingWindow();
    const HWND window = CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr),
                                        nullptr);
    if (!window) ThrowLastError("A control's window (" + ToUtf8(windowClass) + ") could not be made");
    return window;
}

UINT QuietWhileHidden(HWND window)
{
    return IsWindowVisible(window) ? 0 : SWP_NOREDRAW | SWP_NOCOPYBITS;
}
