#include "TButton.h"

#include "EventDispatch.h"
#include "Win32Text.h"
#include "Win32Window.h"

// BS_PUSHBUTTON, never BS_DEFPUSHBUTTON: the form names no default button, so Enter and
// Escape press none.
TButton::TButton(TComponent* owner) : TControl(owner, CreateControlWindow(owner, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP))
{
    FilterMessages(Widget(), [this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != WM_CONTROL_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
        if (FOnClick) DispatchEvent(FOnClick, this);
        result = 0;
        return true;
    });
}

std::string TButton::Caption() const
{
    return ToUtf8(WindowText(Widget()));
}

void TButton::SetCaption(std::string_view caption)
{
    if (HWND button = Widget()) SetWindowTextW(button, ToWide(caption).c_str());
}
