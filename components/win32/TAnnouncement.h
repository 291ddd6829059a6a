#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

class TAnnouncementProvider;
struct IAccPropServices;

// A message for assistive technology alone, as a live region is on the web: a status text of
// the window, of no size, so that nothing shows, yet visible to a screen reader, which drops
// what it cannot see. Each announcement names it by the text and raises its live-region
// change (MSAA, and UI Automation through its MSAA proxy, polite by its annotation). Where
// Windows has UI Automation notifications (Windows 10 1709 on), the status text is an element
// of its own provider, on which UI Automation clients hear a notification instead; MSAA
// clients still get the event. Each client thus hears each announcement once.
class TAnnouncement final {
public:
    explicit TAnnouncement(HWND window);
    ~TAnnouncement();
    TAnnouncement(const TAnnouncement&) = delete;
    TAnnouncement& operator=(const TAnnouncement&) = delete;

    const std::string& Text() const { return FText; }
    // The status text's window; null if it could not be made.
    HWND Region() const { return FRegion; }
    // Each call is heard, the same text again included.
    void Announce(std::string_view text);

private:
    void Annotate();
    void Provide();
    void Notify(const std::wstring& text) const;

    HWND FRegion = nullptr;
    std::string FText;
    bool FComStarted = false;
    IAccPropServices* FPropertyServices = nullptr;
    std::shared_ptr<TAnnouncementProvider> FProvider;
};
