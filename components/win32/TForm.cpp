#include "TForm.h"

#include "TAnnouncement.h"
#include "TApplication.h"
#include "Win32Private.h"

#include <algorithm>
#include <vector>

namespace {

// The control that had the focus when the window was last left.
constexpr wchar_t FocusProperty[] = L"FormFocus";

HWND MakeWindow()
{
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const HWND window = CreateWindowExW(0, FormWindowClass(), L"", Style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) ThrowLastError("A form's window could not be made");
    return window;
}

TForm* FormOf(HWND window)
{
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool TakesFocus(HWND window, HWND control)
{
    return control && IsWindow(control) && IsChild(window, control) && IsWindowVisible(control) &&
           IsWindowEnabled(control);
}

// Back to the control that had the focus, or to the first in tab order when none had it.
void RestoreFocus(HWND window, const TForm& form)
{
    HWND control = static_cast<HWND>(GetPropW(window, FocusProperty));
    if (!TakesFocus(window, control)) {
        const std::vector<TControl*> order = form.ControlsInTabOrder();
        control = order.empty() ? nullptr : order.front()->Widget();
    }
    if (TakesFocus(window, control)) SetFocus(control);
}

// As a dialog moves on: a control that edits text comes in with all of it selected.
void MoveFocus(HWND window, WPARAM wParam, LPARAM lParam)
{
    HWND focus = GetFocus();
    HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                               : GetNextDlgTabItem(window, IsChild(window, focus) ? focus : nullptr, wParam != 0);
    if (!TakesFocus(window, next)) return;
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
}

// The new density: the form's font first, which the controls that keep it take, then each
// control; the frame where the system puts it.
void ChangeDensity(HWND window, const RECT& suggested)
{
    SendMessageW(window, WM_CONTROL_DPICHANGED, 1, 0);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_CONTROL_DPICHANGED, 0, 0);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetStyle(HWND window, LONG_PTR style)
{
    if (GetWindowLongPtrW(window, GWL_STYLE) != style) SetWindowLongPtrW(window, GWL_STYLE, style);
}

bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    TForm* form = FormOf(window);
    if (!form) return false;
    switch (message) {
    case WM_CLOSE:
        // The window stays until its form goes; closing the main form ends the program.
        ShowWindow(window, SW_HIDE);
        if (Application->MainForm() == form) PostQuitMessage(0);
        return true;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (IsChild(window, focus)) SetPropW(window, FocusProperty, focus);
        } else if (!HIWORD(wParam)) {
            RestoreFocus(window, *form);
        }
        return true;
    case WM_SETFOCUS:
        RestoreFocus(window, *form);
        return true;
    case WM_NEXTDLGCTL:
        MoveFocus(window, wParam, lParam);
        return true;
    case DM_GETDEFID:
        // No default button: Enter presses nothing.
        result = 0;
        return true;
    case WM_DPICHANGED:
        ChangeDensity(window, *reinterpret_cast<const RECT*>(lParam));
        return true;
    default:
        return false;
    }
}

} // namespace

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        LRESULT result = 0;
        if (HandleMessage(window, message, wParam, lParam, result)) return result;
    } catch (...) {
        // No exception crosses a window procedure; the window handles the message itself.
    }
    if (message == WM_NCDESTROY) RemovePropW(window, FocusProperty);
    return DefWindowProcW(window, message, wParam, lParam);
}

TForm::TForm(TComponent* owner) : TControl(owner, MakeWindow())
{
    if (HWND window = Widget()) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The window outlives the form by its controls' destruction: it answers as a plain window then.
TForm::~TForm()
{
    if (HWND window = Widget()) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

std::string TForm::Caption() const
{
    return ControlText(Widget());
}

void TForm::SetCaption(std::string_view caption)
{
    SetControlText(Widget(), caption);
}

// Left and Top place the outer frame; the frame is measured around the client area, at the
// density of the monitor the window is on.
void TForm::ApplyBounds()
{
    HWND window = Widget();
    if (!window) return;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    if (HasBorderIcon("biSystemMenu")) style |= WS_SYSMENU;
    if (HasBorderIcon("biMinimize")) style |= WS_MINIMIZEBOX;
    if (HasBorderIcon("biMaximize")) style |= WS_MAXIMIZEBOX;
    if (FSizeable) style |= WS_THICKFRAME;
    const auto kept = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style | kept));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));

    const UINT dpi = WindowDpi(window);
    const SIZE client = FClientWidth > 0 ? SIZE{FClientWidth, FClientHeight} : SIZE{FWidth, FHeight};
    const SIZE frame = FrameSize({Scaled(client.cx, dpi), Scaled(client.cy, dpi)}, style, exStyle, dpi);
    SetWindowPos(window, nullptr, Scaled(FLeft, dpi), Scaled(FTop, dpi), frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | QuietWhileHidden(window));
}

// Tab visits the tab stops in z-order: the controls go in tab order, each label just before the
// control it belongs to, so that assistive technology names the control by it; the rest after.
// Under Wine every window's property, style change and move is a round trip to its server, and
// the form most often made its controls in that order already: each is asked and changed once
// at most.
void TForm::ApplyTabOrder()
{
    HWND window = Widget();
    struct TChild {
        HWND Window;
        HANDLE Labels;
    };
    std::vector<TChild> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back({child, GetPropW(child, FocusControlProperty)});
    std::vector<HWND> sequence;
    for (const TControl* control : ControlsInTabOrder()) {
        HWND stop = control->Widget();
        if (GetParent(stop) != window) continue;
        for (const TChild& child : children)
            if (child.Labels == stop) sequence.push_back(child.Window);
        sequence.push_back(stop);
        // Each a group of its own, so that the arrow keys move no focus.
        SetStyle(stop, GetWindowLongPtrW(stop, GWL_STYLE) | WS_TABSTOP | WS_GROUP);
    }
    for (const TChild& child : children) {
        if (std::find(sequence.begin(), sequence.end(), child.Window) != sequence.end()) continue;
        SetStyle(child.Window, GetWindowLongPtrW(child.Window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP));
        sequence.push_back(child.Window);
    }
    // From the first child out of place on, each goes after the one before it.
    std::size_t placed = 0;
    while (placed < sequence.size() && placed < children.size() && sequence[placed] == children[placed].Window) ++placed;
    for (std::size_t i = placed; i < sequence.size(); ++i)
        SetWindowPos(sequence[i], i == 0 ? HWND_TOP : sequence[i - 1], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
