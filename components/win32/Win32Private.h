#pragma once

// What the library's Win32 files share, listed by the file that defines each.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TComponent;

// Here, needing no source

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

// GDI objects (fonts, brushes) and icons the library made, destroyed with their owner.
struct TIconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using TOwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDeleter>;

struct TGdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
using TGdiObject = std::unique_ptr<void, TGdiObjectDeleter>;

// Clipboard.cpp

// Puts the text on the clipboard as CF_UNICODETEXT, waiting a little for another program that
// holds it for a moment (a clipboard manager; under Wine, its bridge to the X clipboard, which
// answers each change); whether it is there.
bool PutOnClipboard(HWND owner, const std::wstring& text);

// ControlWindows.cpp

// A child window of the given class, made in the window of the control that owns it, where a
// form places its controls (a move to another top-level window costs Wine a reparenting of
// about 10 ms), or parked in a hidden window until its control gets a parent. Its id is
// never IDOK or IDCANCEL, which Enter and Escape would press. Throws when it cannot be made.
HWND CreateControlWindow(TComponent* owner, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
// SetWindowPos's flags that spare a window not shown yet (it or a parent hidden) its redrawing,
// which under Wine is a round trip to the server for each move; none for a window shown.
UINT QuietWhileHidden(HWND window);

// Dpi.cpp

// The layout is in pixels at 96 dpi; a window shows it at the density of its monitor, which
// Windows 10 tells for each window; older systems have one density for the screen.
inline constexpr UINT LayoutDpi = 96;
UINT WindowDpi(HWND window);
int Scaled(int value, UINT dpi);
// The frame's size around a client area of that size, for the window's styles.
SIZE FrameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi);
// The system's fonts and sizes of window parts, at the density given.
NONCLIENTMETRICSW NonClientMetrics(UINT dpi);

// ErrorBoxLayout.cpp

// The error box's text: left to right whatever its first character (no DT_RTLREADING);
// DT_EDITCONTROL breaks a word wider than the box, as an entry of one long word would be.
inline constexpr UINT ErrorBoxTextFlags = DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;

// What the box's layout made for the density it was laid out at, kept while the box is up.
struct TErrorBoxLayout {
    TGdiObject Font;
    TOwnedIcon Icon;
    // Where the strip with OK begins.
    int StripTop = 0;
};

// The font the box's text is drawn in.
HFONT ErrorBoxFont(const TErrorBoxLayout& layout);
// Lays the box out as Windows' own message box at the DPI given: the icon top left, the text
// as drawn beside it wrapped at two thirds of the work area, OK at the right of a strip
// below; the box sized to that and bounded by the work area. Returns the box's size.
SIZE LayOutErrorBox(HWND dialog, std::wstring_view title, const std::wstring& drawn, UINT dpi, TErrorBoxLayout& layout);
// The work area of the monitor the window is on.
RECT WorkArea(HWND window);
// Centred over the owner where it is to be seen, else over the work area, and kept inside it.
POINT CentredPlace(HWND owner, SIZE size, const RECT& work);

// ErrorBoxTemplate.cpp

// The id of the box's icon; its text is TErrorBox::MessageId, OK is IDOK.
inline constexpr int ErrorBoxIconId = 20;
// The box's dialog template in memory, so that the box is a standard dialog of class #32770:
// the icon, the text and OK, each at 0,0 of no size until the box knows its density.
std::vector<WORD> ErrorBoxTemplate(std::wstring_view title, std::wstring_view text);

// FormWindows.cpp

// The form's window class, registered at the first call with the program's icon; throws when
// it cannot be registered.
const wchar_t* FormWindowClass();
bool IsFormWindow(HWND window);
// Hands one message of the queue on, as the event loop does: the dialog keys (Tab, Shift+Tab,
// Enter, Escape) of a form's controls go to the dialog manager, the rest to their window.
void DeliverMessage(const MSG& message);

// MessageFilters.cpp

// Sees a window's messages before the window does; true when it handled one, with the result.
// The filter added last sees a message first. It lives as long as the window, or until it is
// stopped, and nothing it throws leaves it. Throws when the window cannot be watched.
using TMessageFilter = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;
using TFilterId = unsigned;
TFilterId FilterMessages(HWND window, TMessageFilter filter);
void StopFiltering(HWND window, TFilterId filter);
// Within a filter: what the window answers the message when this filter leaves it alone.
LRESULT DefaultAnswer(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A button's clicks (BN_CLICKED, which its parent passes on): the user's click or Space only,
// never a change the program makes.
void FilterClicks(HWND button, std::function<void()> clicked);

// SystemColors.cpp

// The colour a colour identifier of a form stands for (FormColors.h); system colours come
// from GetSysColor, so they follow the desktop's scheme. EFormError for an identifier the list
// does not hold.
COLORREF ColorFromIdent(std::string_view ident);

// SystemLibrary.cpp

// One of Windows' own DLLs, the one loaded if it is, else loaded from the system's folder (never
// a DLL of that name beside the program) and kept: a DLL the program does not import is loaded
// at its first use, so that the program starts without it. Null where it is missing.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a system library that older systems lack (Windows 10's densities per monitor,
// comctl32 6's icon scaling, UI Automation's notifications): null where the library has none
// of that name, or is missing.
template <class TFunction>
TFunction SystemFunction(const wchar_t* library, const char* name)
{
    const HMODULE module = LoadSystemLibrary(library);
    if (!module) return nullptr;
    return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// TForm.cpp

// The procedure of the form's window class.
LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Win32Errors.cpp

// An Exception naming what failed and the system's error code (GetLastError).
[[noreturn]] void ThrowLastError(std::string_view what);

// Win32Text.cpp

// The library keeps text as UTF-8; the Win32 API's W functions take UTF-16. A byte that is
// not UTF-8 becomes U+FFFD, as it does on the other platform.
std::wstring ToWide(std::string_view text);
std::string ToUtf8(std::wstring_view text);
// The text the platforms share (ErrorBoxText.h) is UTF-16 too.
std::wstring ToWide(std::u16string_view text);
std::u16string ToUtf16(std::wstring_view text);
// A window's text, and every control's text in and out.
std::wstring WindowText(HWND window);
std::string ControlText(HWND window);
void SetControlText(HWND window, std::string_view text);
