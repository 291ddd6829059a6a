#pragma once

#include "Win32Private.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Real input for the tests that act from another thread, as a user would while a modal loop
// runs: keys and the mouse through SendInput, the clipboard read back, and waits on a state.

// Waits for the condition a while, for the other thread to get there; false if it never does.
inline bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Handles the window's messages until the condition holds.
inline bool PumpUntil(const std::function<bool()>& condition)
{
    return Eventually([&condition] {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return condition();
    });
}

inline void Send(std::initializer_list<INPUT> inputs)
{
    std::vector<INPUT> all(inputs);
    SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT));
}

inline INPUT Key(WORD key, bool up = false)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

inline void Press(WORD key) { Send({Key(key), Key(key, true)}); }

inline void PressWith(WORD modifier, WORD key) { Send({Key(modifier), Key(key), Key(key, true), Key(modifier, true)}); }

// Presses a combination until what it does is seen, three times at most; whether it was. Under
// Wine such a press now and then does nothing, though the box is in front with OK focused
// (about one in a few hundred under load), likely because Wine keeps its Ctrl and Alt in line
// with the X server's keyboard, which never saw these keys. press makes the whole attempt,
// anything around the keys included.
inline bool PressUntil(const std::function<void()>& press, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        press();
        if (Eventually(done, std::chrono::seconds(3))) return true;
    }
    return false;
}

inline bool ClipboardHoldsText() { return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE; }

// Presses the button with the mouse as a hand would: the pointer over it, the button down until
// it shows pushed, then up.
inline void Click(HWND button)
{
    RECT place;
    GetWindowRect(button, &place);
    const POINT at{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT down = move;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    INPUT up = move;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    Send({move});
    Eventually([at] {
        POINT cursor{};
        return GetCursorPos(&cursor) && cursor.x == at.x && cursor.y == at.y;
    });
    // In an X server without a window manager Wine now and then loses a press before the
    // window has it; the box never sees that one, so it is pressed again.
    const auto pushed = [button] { return (SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
    for (int press = 0; press < 3; ++press) {
        Send({down});
        if (Eventually(pushed, std::chrono::seconds(2))) break;
    }
    Send({up});
}

inline std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

inline BOOL CALLBACK AddChild(HWND child, LPARAM children)
{
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

inline std::vector<HWND> ChildrenOf(HWND window)
{
    std::vector<HWND> children;
    EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

inline void EmptyTheClipboard()
{
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

inline std::optional<std::wstring> ClipboardText()
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

inline HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}
