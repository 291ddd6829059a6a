#include "TControl.h"

#include "Win32Private.h"

#include <algorithm>

// What a control keeps of its window: the window itself until it is destroyed (by the control
// or with its parent), the font it shows and the colours it paints with. It sees the window's
// messages first: the notifications and colours its parent passes on, its destruction, a new
// density.
struct TControl::TWidgetWatch {
    TControl* Control = nullptr;
    HWND Widget = nullptr;
    TFilterId Filter = 0;
    // The parent's, for a control that keeps its parent's font; gone before it.
    const TWidgetWatch* Parent = nullptr;
    TGdiObject OwnFont;
    HFONT Font = nullptr;
    COLORREF TextColor = GetSysColor(COLOR_WINDOWTEXT);
    bool HasFace = false;
    COLORREF Face = 0;
    TGdiObject FaceBrush;

    ~TWidgetWatch()
    {
        if (Widget) StopFiltering(Widget, Filter);
    }

    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        switch (message) {
        case WM_NCDESTROY:
            StopFiltering(Widget, Filter);
            Widget = nullptr;
            return false;
        case WM_COMMAND:
            // A child's notification goes to the child; a menu's or a key's (no child) to none.
            if (lParam) result = SendMessageW(reinterpret_cast<HWND>(lParam), WM_CONTROL_COMMAND, wParam, lParam);
            return lParam != 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            result = ChildColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message);
            return true;
        case WM_CONTROL_CTLCOLOR:
            result = Colors(reinterpret_cast<HDC>(wParam));
            return true;
        case WM_ERASEBKGND:
            return HasFace && !(GetWindowLongPtrW(Widget, GWL_STYLE) & WS_CHILD) && EraseFace(reinterpret_cast<HDC>(wParam), result);
        case WM_GETFONT:
            // A top-level window of ours keeps no font of its own; its controls take this one.
            if (GetWindowLongPtrW(Widget, GWL_STYLE) & WS_CHILD) return false;
            result = reinterpret_cast<LRESULT>(Font);
            return true;
        case WM_CONTROL_DPICHANGED:
            // A form's frame goes where the system puts it (wParam set): only its font changes.
            ApplyFont();
            if (!wParam) Control->ApplyBounds();
            return true;
        default:
            return false;
        }
    }

    // A control that keeps its parent's font shows the very font its parent does; any other, or
    // one without a parent, has its own, made for the density its window is shown at.
    void ApplyFont()
    {
        HWND widget = Widget;
        if (!widget) return;
        if (Control->FParentFont && Parent && Parent->Font) {
            OwnFont.reset();
            Font = Parent->Font;
        } else {
            LOGFONTW font{};
            font.lfHeight = Scaled(Control->FFont.Height(), WindowDpi(widget));
            font.lfWeight = Control->FFont.HasStyle("fsBold") ? FW_BOLD : FW_NORMAL;
            font.lfItalic = Control->FFont.HasStyle("fsItalic");
            font.lfUnderline = Control->FFont.HasStyle("fsUnderline");
            font.lfStrikeOut = Control->FFont.HasStyle("fsStrikeOut");
            font.lfCharSet = DEFAULT_CHARSET;
            const std::wstring name = ToWide(Control->FFont.Name());
            std::copy_n(name.begin(), std::min(name.size(), std::size(font.lfFaceName) - 1), font.lfFaceName);
            OwnFont.reset(CreateFontIndirectW(&font));
            Font = static_cast<HFONT>(OwnFont.get());
        }
        // A window not shown yet is drawn when it is: nothing to redraw now.
        SendMessageW(widget, WM_SETFONT, reinterpret_cast<WPARAM>(Font), IsWindowVisible(widget));
    }

    LRESULT Colors(HDC dc) const
    {
        SetTextColor(dc, TextColor);
        if (!HasFace) return 0;
        SetBkColor(dc, Face);
        return reinterpret_cast<LRESULT>(FaceBrush.get());
    }

    // A child without a face of its own shows this window's through it; an entry box, the
    // window colour.
    LRESULT ChildColors(HDC dc, HWND child, UINT message) const
    {
        SetTextColor(dc, TextColor);
        if (const LRESULT own = SendMessageW(child, WM_CONTROL_CTLCOLOR, reinterpret_cast<WPARAM>(dc), message)) return own;
        if (message == WM_CTLCOLOREDIT) {
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        if (HasFace) {
            SetBkColor(dc, Face);
            return reinterpret_cast<LRESULT>(FaceBrush.get());
        }
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }

    bool EraseFace(HDC dc, LRESULT& result) const
    {
        RECT client{};
        GetClientRect(Widget, &client);
        FillRect(dc, &client, static_cast<HBRUSH>(FaceBrush.get()));
        result = 1;
        return true;
    }
};

TControl::TControl(TComponent* owner, TNativeWidgetOwner widget)
    : TComponent(owner), FWidget(std::make_unique<TWidgetWatch>())
{
    FWidget->Control = this;
    if (!widget) return;
    // Unwatched, the window's destruction would go unseen and leave a stale handle here: the
    // control is not made, and takes its window with it.
    TWidgetWatch* watch = FWidget.get();
    try {
        watch->Filter = FilterMessages(widget, [watch](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return watch->Handle(message, wParam, lParam, result);
        });
    } catch (...) {
        DestroyWindow(widget);
        throw;
    }
    watch->Widget = widget;
}

TControl::~TControl()
{
    // The owned controls go first, each taking its own window out of this one's.
    DestroyComponents();
    // A window the parent's has not taken down goes with its control.
    if (HWND widget = FWidget->Widget) DestroyWindow(widget);
}

HWND TControl::Widget() const
{
    return FWidget->Widget;
}

void TControl::SetParent(TControl& parent)
{
    HWND widget = Widget();
    // A parent without a window holds nothing: the window stays where it is.
    if (!widget || !parent.Widget()) return;
    // Most often it was made there already (CreateControlWindow).
    if (GetParent(widget) != parent.Widget()) ::SetParent(widget, parent.Widget());
    FWidget->Parent = parent.FWidget.get();
}

void TControl::SetColor(std::string_view ident)
{
    const COLORREF color = ColorFromIdent(ident);
    if (!Widget()) return;
    FWidget->HasFace = true;
    FWidget->Face = color;
    FWidget->FaceBrush.reset(CreateSolidBrush(color));
    InvalidateRect(Widget(), nullptr, TRUE);
}

void TControl::PropertiesLoaded()
{
    if (!Widget()) return;
    if (!FParentFont) FWidget->TextColor = ColorFromIdent(FFont.ColorIdent());
    else if (FWidget->Parent) FWidget->TextColor = FWidget->Parent->TextColor;
    FWidget->ApplyFont();
}

void TControl::ApplyBounds()
{
    HWND widget = Widget();
    if (!widget) return;
    const UINT dpi = WindowDpi(widget);
    SetWindowPos(widget, nullptr, Scaled(FLeft, dpi), Scaled(FTop, dpi), Scaled(FWidth, dpi), Scaled(FHeight, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE | QuietWhileHidden(widget));
}
