#include "Win32Private.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR FilterId = 0x7663;

LRESULT CALLBACK FilterProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* filter = reinterpret_cast<TMessageFilter*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &FilterProcedure, FilterId);
        // The filter was handed over to the window in FilterMessages.
        const std::unique_ptr<TMessageFilter> owned(filter);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        LRESULT result = 0;
        if ((*filter)(message, wParam, lParam, result)) return result;
    } catch (...) {
        // No exception crosses a window procedure; the window handles the message itself.
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void FilterMessages(HWND window, TMessageFilter filter)
{
    if (!window) return;
    auto owned = std::make_unique<TMessageFilter>(std::move(filter));
    if (!SetWindowSubclass(window, &FilterProcedure, FilterId, reinterpret_cast<DWORD_PTR>(owned.get())))
        ThrowLastError("A window's messages could not be watched");
    (void)owned.release();
}

void FilterClicks(HWND button, std::function<void()> clicked)
{
    FilterMessages(button, [clicked = std::move(clicked)](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != WM_CONTROL_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
        clicked();
        result = 0;
        return true;
    });
}
