/*
 * Registers the window class shared by the forms, recognises windows of that class and passes
 * messages on. DeliverMessage gives a form's messages to dialog handling first, which is how keys
 * such as Tab move between controls.
 */
#include "Win32Private.h"

#include <iterator>

namespace {

constexpr wchar_t FormClass[] = L"TForm";

HICON ProgramIcon(int size)
{
    // LR_SHARED leaves the icon to the system, so nothing here destroys it.
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

bool RegisterFormClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = FormWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The class takes a system colour index plus one in place of a brush handle.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FormClass;
    if (!RegisterClassExW(&windowClass)) ThrowLastError("The window class of the forms could not be registered");
    return true;
}

} // namespace

const wchar_t* FormWindowClass()
{
    // A registration that failed is tried again at the next call.
    static const bool registered = RegisterFormClass();
    (void)registered;
    return FormClass;
}

bool IsFormWindow(HWND window)
{
    // The extra place keeps a longer name from being cut to a match: "TForm" needs 6 characters
    // with its end, and with 7 "TForm1" is still read whole.
    wchar_t name[std::size(FormClass) + 1] = {};
    return window && GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 &&
           std::wstring_view(name) == FormClass;
}

void DeliverMessage(const MSG& message)
{
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // A message that dialog handling has taken is already processed and must not be dispatched a
    // second time.
    if (IsFormWindow(root) && IsDialogMessageW(root, const_cast<MSG*>(&message))) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
