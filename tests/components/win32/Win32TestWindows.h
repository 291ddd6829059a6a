#pragma once

#include "Win32Private.h"

#include <commctrl.h>

#include <string>
#include <vector>

// What the tests do to real windows: deliver the queue's messages as the event loop does, send
// keys and characters as the keyboard's messages, and read styles and places.

inline void DeliverQueued()
{
    MSG message{};
    for (int round = 0; round < 3; ++round)
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DeliverMessage(message);
}

// Delivers the queue's messages until the state holds, or two seconds have passed: a window
// manager answers a change of the frame in its own time.
template <class F>
bool DeliverUntil(F holds)
{
    const ULONGLONG deadline = GetTickCount64() + 2000;
    for (;;) {
        DeliverQueued();
        if (holds()) return true;
        if (GetTickCount64() >= deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// A key pressed and let go on the window that has the focus, through the event loop.
inline void PressKey(WPARAM key)
{
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    DeliverQueued();
}

inline void TypeText(const std::wstring& text)
{
    for (const wchar_t character : text) {
        HWND focus = GetFocus();
        if (character == L'\r') {
            PressKey(VK_RETURN);
            continue;
        }
        PostMessageW(focus, WM_CHAR, character, 1);
        DeliverQueued();
    }
}

inline bool HasStyle(HWND window, DWORD style)
{
    return (static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & style) == style;
}

inline RECT ClientPlace(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Shows the window and makes it the active one, as a user's click on it would.
inline bool ShowActive(HWND window)
{
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    DeliverQueued();
    return GetActiveWindow() == window;
}

// Counts the messages of some kinds a window gets, while it lives.
class TMessageCounter {
public:
    TMessageCounter(HWND window, std::vector<UINT> messages) : FWindow(window), FMessages(std::move(messages))
    {
        SetWindowSubclass(FWindow, &Procedure, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~TMessageCounter() { RemoveWindowSubclass(FWindow, &Procedure, 1); }
    TMessageCounter(const TMessageCounter&) = delete;
    TMessageCounter& operator=(const TMessageCounter&) = delete;

    int Count(UINT message) const
    {
        int count = 0;
        for (const UINT seen : FSeen) count += seen == message;
        return count;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
    {
        auto* counter = reinterpret_cast<TMessageCounter*>(data);
        for (const UINT counted : counter->FMessages)
            if (counted == message) counter->FSeen.push_back(message);
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND FWindow;
    std::vector<UINT> FMessages;
    std::vector<UINT> FSeen;
};
