#include "TMemo.h"

#include "TMemoLines.h"
#include "Win32Private.h"

#include <commctrl.h>

namespace {

// No ES_AUTOHSCROLL and no scroll bars: the EDIT wraps its lines at its width.
HWND MakeEditor(TComponent* owner)
{
    HWND editor = CreateControlWindow(owner, L"EDIT", ES_LEFT | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_TABSTOP,
                                      WS_EX_CLIENTEDGE);
    // No limit but memory: the EDIT's default of 30,000 characters would cut a table short.
    SendMessageW(editor, EM_SETLIMITTEXT, 0, 0);
    return editor;
}

bool IsKeyDown(LPARAM message, WPARAM key)
{
    const auto* sent = reinterpret_cast<const MSG*>(message);
    return sent && sent->message == WM_KEYDOWN && sent->wParam == key;
}

} // namespace

TMemo::TMemo(TComponent* owner) : TControl(owner, MakeEditor(owner))
{
    auto made = std::make_unique<TMemoLines>(*this);
    TMemoLines& lines = *made;
    FLines = std::move(made);
    HWND editor = Widget();
    FilterMessages(editor, [&lines, editor](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        switch (message) {
        case WM_CONTROL_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE) lines.TextChanged();
            result = 0;
            return true;
        case WM_GETDLGCODE:
            // A multi-line EDIT asks the dialog keys for itself. Tab moves the focus on instead,
            // and Escape, which the EDIT would take for closing the window, presses nothing.
            result = DefaultAnswer(editor, message, wParam, lParam);
            if (IsKeyDown(lParam, VK_TAB) || IsKeyDown(lParam, VK_ESCAPE))
                result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
            return true;
        case WM_KEYDOWN:
            // Escape closes no window, whoever sends it here.
            if (wParam != VK_ESCAPE) return false;
            result = 0;
            return true;
        default:
            return false;
        }
    });
}

// The EDIT wraps between words and breaks a word longer than the line where it must; a table
// line has no spaces, so it breaks anywhere already. That is the one way the EDIT wraps.
void TMemo::SetWrapMode(std::string_view) {}
