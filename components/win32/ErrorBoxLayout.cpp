/*
 * Lays out the error box in pixels for one DPI and work area. LayOutErrorBox makes the font and
 * icon, measures the texts with that font, derives the client size from them, moves the three
 * controls and returns the outer window size. The font and icon are kept in TErrorBoxLayout, as
 * the controls go on using them after the call. WorkArea and CentredPlace give the bounds and the
 * position for a box of that size.
 */
#include "Win32Private.h"

#include "ErrorBoxText.h"
#include "TErrorBox.h"

#include <algorithm>
#include <climits>

namespace {

// The layout at 96 dpi, in pixels.
constexpr int IconSize = 32;
constexpr int Margin = 12;
constexpr int TextGap = 12;
constexpr int RightMargin = 24;
constexpr int ContentPadding = 20;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 26;
constexpr int ButtonPadding = 11;

// The stop icon at the size asked for; the system's shared one (never destroyed) where
// comctl32 6 is not there to scale it.
HICON StopIcon(int size, TOwnedIcon& owned)
{
    using TLoad = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
    static const auto load = SystemFunction<TLoad>(L"comctl32.dll", "LoadIconWithScaleDown");
    HICON icon = nullptr;
    if (load && SUCCEEDED(load(nullptr, IDI_HAND, size, size, &icon)) && icon) {
        // The scaled icon is a new one that has to be destroyed, so the owner takes it; the shared
        // icon below is never put there.
        owned.reset(icon);
        return icon;
    }
    return LoadIconW(nullptr, IDI_HAND);
}

SIZE TextSize(HWND window, HFONT font, std::wstring_view text, int width, UINT flags)
{
    // DT_CALCRECT draws nothing and writes the size needed into the rectangle. The width is a
    // limit only where the flags break lines; a DT_SINGLELINE text can come back wider than it.
    RECT bounds{0, 0, width, 0};
    const HDC dc = GetDC(window);
    if (!dc) return {width, 0};
    const auto previous = SelectObject(dc, font);
    DrawTextW(dc, text.data(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &bounds,
              flags | DT_CALCRECT);
    // The font must be out of the device context before the context is released, since the caller
    // may delete that font.
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

SIZE FrameOf(HWND window, SIZE client, UINT dpi)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    return FrameSize(client, style, exStyle, dpi);
}

} // namespace

HFONT ErrorBoxFont(const TErrorBoxLayout& layout)
{
    // The stock font stands in when no font could be created. It belongs to the system, so it is
    // handed out without entering the layout's owner.
    return layout.Font ? static_cast<HFONT>(layout.Font.get()) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

RECT WorkArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // If the monitor cannot be asked, the primary monitor's work area is used.
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return monitor.rcWork;
}

POINT CentredPlace(HWND owner, SIZE size, const RECT& work)
{
    RECT over = work;
    // A minimized window's rectangle does not show where the user sees it, so a hidden or
    // minimized owner leaves the box centred on the work area.
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
    const LONG left = over.left + (over.right - over.left - size.cx) / 2;
    const LONG top = over.top + (over.bottom - over.top - size.cy) / 2;
    // With a work area from 0 to 1920, an owner from 1700 to 1900 and a box 400 wide, the centred
    // left is 1600 and is pulled back to 1520. The inner max keeps the upper bound from dropping
    // below the lower, which std::clamp does not allow; a box larger than the work area thus
    // starts at its left or top edge.
    return {std::clamp(left, work.left, std::max(work.left, work.right - size.cx)),
            std::clamp(top, work.top, std::max(work.top, work.bottom - size.cy))};
}

SIZE LayOutErrorBox(HWND dialog, std::wstring_view title, const std::wstring& drawn, UINT dpi, TErrorBoxLayout& layout)
{
    const auto pixels = [dpi](int at96) { return Scaled(at96, dpi); };
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const RECT work = WorkArea(owner ? owner : dialog);
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;

    const NONCLIENTMETRICSW metrics = NonClientMetrics(dpi);
    layout.Font.reset(CreateFontIndirectW(&metrics.lfMessageFont));
    const HFONT font = ErrorBoxFont(layout);
    const HWND icon = GetDlgItem(dialog, ErrorBoxIconId);
    const HWND message = GetDlgItem(dialog, TErrorBox::MessageId);
    const HWND ok = GetDlgItem(dialog, IDOK);
    SendMessageW(message, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int iconSize = pixels(IconSize);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(StopIcon(iconSize, layout.Icon)), 0);

    // For an empty client area the result is the thickness of the borders and caption alone.
    const SIZE frame = FrameOf(dialog, {0, 0}, dpi);
    const int textLeft = pixels(Margin) + iconSize + pixels(TextGap);
    const int chrome = textLeft + pixels(RightMargin);
    // The whole window may take two thirds of the work area. At 96 dpi the chrome is 12 + 32 + 12
    // + 24 = 80, so a work area of 1920 and a frame of 16 leave 1280 - 80 - 16 = 1184 for the
    // text. The lower bound keeps the width positive on a very narrow work area.
    const int widest = std::max<int>(workWidth * 2 / 3 - chrome - frame.cx, pixels(IconSize));
    SIZE text = TextSize(message, font, drawn, widest, ErrorBoxTextFlags);
    const SIZE okText = TextSize(ok, font, ToWide(ErrorBoxButtonText), workWidth, DT_SINGLELINE | DT_NOPREFIX);
    // The button grows with its text but never shrinks below its standard size: at 96 dpi a text
    // 20 wide needs 44, so 88 stands.
    const int buttonWidth = std::max<int>(pixels(ButtonWidth), okText.cx + pixels(2 * Margin));
    const int buttonHeight = std::max<int>(pixels(ButtonHeight), okText.cy + pixels(10));
    const int stripHeight = buttonHeight + pixels(2 * ButtonPadding);

    // Wide enough for the title too, as far as the text may be.
    const TGdiObject captionFont(CreateFontIndirectW(&metrics.lfCaptionFont));
    const SIZE titleSize = TextSize(dialog, captionFont ? static_cast<HFONT>(captionFont.get()) : font, title, workWidth,
                                    DT_SINGLELINE | DT_NOPREFIX);
    // The title can widen the box no further than the widest permitted message would.
    const int titleWidth = std::min<int>(titleSize.cx + 3 * metrics.iCaptionWidth, widest + chrome);
    const int clientWidth = std::max({static_cast<int>(textLeft + text.cx + pixels(RightMargin)),
                                      buttonWidth + pixels(2 * Margin), titleWidth});

    const int roomForText = workHeight - frame.cy - stripHeight - pixels(2 * ContentPadding);
    // A message too tall for the work area is cut to the room left, so the button stays within it.
    // Negative room counts as 0, to keep the bounds of the clamp in order.
    text.cy = std::clamp<LONG>(text.cy, 0, std::max(roomForText, 0));
    const int contentHeight = std::max<int>(iconSize, text.cy) + pixels(2 * ContentPadding);
    const int top = pixels(ContentPadding);
    // One line stands level with the middle of the icon.
    const int textTop = text.cy < iconSize ? top + (iconSize - text.cy) / 2 : top;

    MoveWindow(icon, pixels(Margin), top, iconSize, iconSize, FALSE);
    MoveWindow(message, textLeft, textTop, text.cx, text.cy, FALSE);
    MoveWindow(ok, clientWidth - pixels(Margin) - buttonWidth, contentHeight + pixels(ButtonPadding), buttonWidth,
               buttonHeight, FALSE);
    layout.StripTop = contentHeight;
    // Only the controls have been moved; sizing the dialog to this result is left to the caller.
    return FrameOf(dialog, {clientWidth, contentHeight + stripHeight}, dpi);
}
