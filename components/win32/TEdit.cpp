#include "TEdit.h"

#include "Win32Text.h"
#include "Win32Window.h"

TEdit::TEdit(TComponent* owner)
    : TControl(owner, CreateControlWindow(owner, L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE))
{
}

std::string TEdit::Text() const
{
    return ToUtf8(WindowText(Widget()));
}

void TEdit::SetText(std::string_view text)
{
    if (HWND edit = Widget()) SetWindowTextW(edit, ToWide(text).c_str());
}
