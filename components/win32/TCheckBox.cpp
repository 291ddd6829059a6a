#include "TCheckBox.h"

#include "EventDispatch.h"
#include "Win32Private.h"

// BN_CLICKED comes of the user's click or Space only: a change the program makes is no click.
TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, CreateControlWindow(owner, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP))
{
    FilterClicks(Widget(), [this] {
        if (FOnClick) DispatchEvent(FOnClick, this);
    });
}

std::string TCheckBox::Caption() const
{
    return ControlText(Widget());
}

void TCheckBox::SetCaption(std::string_view caption)
{
    SetControlText(Widget(), caption);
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
