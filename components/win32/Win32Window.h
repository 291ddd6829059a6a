#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class TComponent;

// What the library's Win32 files share: the form's window class, the parking place of a control
// made before its parent, the messages a parent passes on to the child they are about, and the
// scaling of a layout made at 96 dpi.

// A parent hands these to the child concerned, so that each control handles its own
// notifications and colours. WM_CONTROL_COMMAND: wParam and lParam as WM_COMMAND's.
// WM_CONTROL_CTLCOLOR: wParam the DC, lParam the WM_CTLCOLOR* message; the child sets its text
// colour and answers its brush, or 0 to paint with its parent's face.
// WM_CONTROL_DPICHANGED: the window's density changed; lay it out again.
inline constexpr UINT WM_CONTROL_COMMAND = WM_APP + 0x100;
inline constexpr UINT WM_CONTROL_CTLCOLOR = WM_APP + 0x101;
inline constexpr UINT WM_CONTROL_DPICHANGED = WM_APP + 0x102;

// The window property by which a label names the control it belongs to.
inline constexpr wchar_t FocusControlProperty[] = L"FormFocusControl";

struct TGdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
using TGdiObject = std::unique_ptr<void, TGdiObjectDeleter>;

// A child window of the given class, made in the window of the control that owns it, where a
// form places its controls (a move to another top-level window costs Wine a reparenting of
// about 10 ms), or parked in a hidden window until its control gets a parent. Its id is
// never IDOK or IDCANCEL, which Enter and Escape would press.
HWND CreateControlWindow(TComponent* owner, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);

// The form's window class, registered at the first call with the program's icon.
const wchar_t* FormWindowClass();
bool IsFormWindow(HWND window);

// Sees a window's messages before the window does; true when it handled one, with the result.
// It lives as long as the window, and nothing it throws leaves it.
using TMessageFilter = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;
void FilterMessages(HWND window, TMessageFilter filter);

// The layout is in pixels at 96 dpi; a window shows it at the density of its monitor.
inline constexpr UINT LayoutDpi = 96;
UINT WindowDpi(HWND window);
int Scaled(int value, UINT dpi);
// The frame's size around a client area of that size, for the window's styles.
SIZE FrameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

std::wstring WindowText(HWND window);

// Hands one message of the queue on, as the event loop does: the dialog keys (Tab, Shift+Tab,
// Enter, Escape) of a form's controls go to the dialog manager, the rest to their window.
void DeliverMessage(const MSG& message);

// The procedure of the form's window class (TForm.cpp).
LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
