/*
 * Answers sizing questions for a given DPI, with or without the per-DPI functions of user32. Each
 * of those is looked up once and kept in a static; where it is absent or fails, an older call
 * takes over. WindowDpi and NonClientMetrics then work from the density of the whole screen.
 */
#include "Win32Private.h"

namespace {

UINT ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : LayoutDpi;
}

} // namespace

UINT WindowDpi(HWND window)
{
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = SystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow && window) {
        if (const UINT dpi = getDpiForWindow(window)) return dpi;
    }
    return ScreenDpi();
}

int Scaled(int value, UINT dpi)
{
    // MulDiv rounds to the nearest whole and keeps the product in 64 bits: with a LayoutDpi of 96,
    // 26 at 120 dpi is 32.5 and becomes 33.
    return MulDiv(value, static_cast<int>(dpi), static_cast<int>(LayoutDpi));
}

SIZE FrameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = SystemFunction<TAdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    const RECT area{0, 0, client.cx, client.cy};
    RECT frame = area;
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, dpi)) {
        // A failed call may have touched the rectangle, so the fallback starts again from the
        // client area.
        frame = area;
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}

NONCLIENTMETRICSW NonClientMetrics(UINT dpi)
{
    using TForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto forDpi = SystemFunction<TForDpi>(L"user32.dll", "SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return metrics;
    // The screen's metrics, scaled from its density.
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const int screen = static_cast<int>(ScreenDpi());
    const int wanted = static_cast<int>(dpi);
    // A negative height, which asks for a character height, keeps its sign: -12 from 96 to 144 dpi
    // gives -18.
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, wanted, screen);
    metrics.lfCaptionFont.lfHeight = MulDiv(metrics.lfCaptionFont.lfHeight, wanted, screen);
    return metrics;
}
