#include "TCheckBox.h"

#include "EventDispatch.h"
#include "Win32Text.h"
#include "Win32Window.h"

// BN_CLICKED comes of the user's click or Space only: a change the program makes is no click.
TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, CreateControlWindow(owner, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP))
{
    FilterMessages(Widget(), [this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != WM_CONTROL_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
        if (FOnClick) DispatchEvent(FOnClick, this);
        result = 0;
        return true;
    });
}

std::string TCheckBox::Caption() const
{
    return ToUtf8(WindowText(Widget()));
}

void TCheckBox::SetCaption(std::string_view caption)
{
    if (HWND box = Widget()) SetWindowTextW(box, ToWide(caption).c_str());
}

bool TCheckBox::Checked() const
{
    HWND box = Widget();
    return box && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked)
{
    if (HWND box = Widget()) SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
