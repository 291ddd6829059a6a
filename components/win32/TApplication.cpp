#include "TApplication.h"

#include "TErrorBox.h"
#include "TForm.h"
#include "Win32Private.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

std::string ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return ToUtf8(path);
        }
        path.resize(path.size() * 2);
    }
}

// The layout is scaled from 96 dpi to each monitor's density. The manifest asks for that
// before the program starts; a program without it asks here, which fails harmlessly when
// the manifest did.
void BecomeDpiAware()
{
    using TSetAwareness = BOOL(WINAPI*)(HANDLE);
    const auto setAwareness = SystemFunction<TSetAwareness>(L"user32.dll", "SetProcessDpiAwarenessContext");
    if (setAwareness) setAwareness(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))); // per monitor, v2
}

// The window whose keys go to the dialog manager: a form of ours that holds the message's window.
HWND FormHolding(HWND window)
{
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    return IsFormWindow(root) ? root : nullptr;
}

} // namespace

struct TApplication::TPlatform {};

void TApplication::TPlatformDeleter::operator()(TPlatform* platform) const
{
    delete platform;
}

void TApplication::Initialize(int&, char**)
{
    BecomeDpiAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    FPlatform.reset(new TPlatform);
    FTitle = TitleFromExecutable(ExecutablePath());
    TakeUnknownError();
    // Registered now, so that every form has the program's icon; a program that cannot have
    // forms ends here, with the box saying why.
    try {
        FormWindowClass();
    } catch (...) {
        StartupFailed(std::current_exception());
    }
}

int TApplication::Run()
{
    int status = 0;
    if (FMainForm && FMainForm->Widget()) {
        HWND window = FMainForm->Widget();
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        FRunning = true;
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
        // WM_QUIT carries PostQuitMessage's code.
        if (message.message == WM_QUIT) status = static_cast<int>(message.wParam);
        FRunning = false;
    }
    Finalize();
    return status;
}

void TApplication::ShowErrorBox(const std::string& text, const std::vector<TArgumentSpan>& quoted)
{
    // The box belongs to the active form, or to the main form while none is active, so that it
    // is never a window of its own; after OK the focus goes back where it was.
    HWND focus = GetFocus();
    HWND owner = FormHolding(GetActiveWindow());
    if (!owner && FMainForm && FMainForm->Widget() && IsWindowVisible(FMainForm->Widget())) owner = FMainForm->Widget();
    TErrorBox::Show(owner, FTitle, text, quoted);
    if (focus && IsWindow(focus)) SetFocus(focus);
}
