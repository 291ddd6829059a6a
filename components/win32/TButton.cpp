#include "TButton.h"

#include "EventDispatch.h"
#include "Win32Private.h"

// BS_PUSHBUTTON, never BS_DEFPUSHBUTTON: the form names no default button, so Enter and
// Escape press none.
TButton::TButton(TComponent* owner) : TControl(owner, CreateControlWindow(owner, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP))
{
    FilterClicks(Widget(), [this] {
        if (FOnClick) DispatchEvent(FOnClick, this);
    });
}

std::string TButton::Caption() const
{
    return ControlText(Widget());
}

void TButton::SetCaption(std::string_view caption)
{
    SetControlText(Widget(), caption);
}
