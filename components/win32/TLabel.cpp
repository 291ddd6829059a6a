#include "TLabel.h"

#include "Win32Private.h"

namespace {

// SS_NOPREFIX: an "&" shows as typed rather than marking a key.
HWND MakeLabel(TComponent* owner)
{
    return CreateControlWindow(owner, L"STATIC", SS_LEFT | SS_NOPREFIX);
}

// The size its text takes in its font, all its lines; an empty text is one line high. It is
// measured on a memory DC of the screen's, which under Wine, unlike the window's own DC, needs
// no round trip to the server.
SIZE TextSize(HWND label)
{
    const std::wstring caption = WindowText(label);
    const std::wstring text = caption.empty() ? L" " : caption;
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT bounds{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, DT_CALCRECT | DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    DeleteDC(dc);
    if (caption.empty()) bounds.right = bounds.left;
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

} // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, MakeLabel(owner)) {}

std::string TLabel::Caption() const
{
    return ControlText(Widget());
}

void TLabel::SetCaption(std::string_view caption)
{
    HWND label = Widget();
    if (!label) return;
    SetControlText(label, caption);
    // A label being read is sized once, in its font, when it is loaded.
    if (!Loading()) ApplyBounds();
}

// Assistive technology (MSAA's default objects) names a control by the label just before it
// in the z-order, so the label goes there; the form keeps it there when it orders the tab stops.
void TLabel::SetFocusControl(TControl* control)
{
    HWND label = Widget();
    if (!label) return;
    HWND target = control ? control->Widget() : nullptr;
    if (!target || GetParent(target) != GetParent(label)) {
        RemovePropW(label, FocusControlProperty);
        return;
    }
    SetPropW(label, FocusControlProperty, target);
    HWND before = GetWindow(target, GW_HWNDPREV);
    if (before == label) return;
    SetWindowPos(label, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TLabel::ApplyBounds()
{
    HWND label = Widget();
    if (!label) return;
    const UINT dpi = WindowDpi(label);
    const SIZE size = TextSize(label);
    SetWindowPos(label, nullptr, Scaled(FLeft, dpi), Scaled(FTop, dpi), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | QuietWhileHidden(label));
}
