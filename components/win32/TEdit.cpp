#include "TEdit.h"

#include "Win32Private.h"

TEdit::TEdit(TComponent* owner)
    : TControl(owner, CreateControlWindow(owner, L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE))
{
}

std::string TEdit::Text() const
{
    return ControlText(Widget());
}

void TEdit::SetText(std::string_view text)
{
    SetControlText(Widget(), text);
}
