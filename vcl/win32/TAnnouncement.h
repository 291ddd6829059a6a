#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A message for assistive technology alone: nothing shows. The window's client raises a live
// region change, which a screen reader that follows UI Automation reads out; MSAA alone has no
// such event, and neither has Wine.
class TAnnouncement final {
public:
    explicit TAnnouncement(HWND window) : FWindow(window) {}

    const std::string& Text() const { return FText; }
    // Each call is heard, the same text again included.
    void Announce(std::string_view text);

private:
    HWND FWindow;
    std::string FText;
};
