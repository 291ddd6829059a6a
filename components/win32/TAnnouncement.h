#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A message for assistive technology alone: nothing shows. The window's client raises a live
// region change; a screen reader would read the text only through a UI Automation provider,
// which the library does not have yet, and Wine has no UI Automation to try one with.
class TAnnouncement final {
public:
    explicit TAnnouncement(HWND window) : FWindow(window) {}

    const std::string& Text() const { return FText; }
    // Each call raises the event, the same text again included.
    void Announce(std::string_view text);

private:
    HWND FWindow;
    std::string FText;
};
