#include "TAnnouncement.h"

#include "Win32Private.h"

void TAnnouncement::Announce(std::string_view text)
{
    FText = text;
    if (IsWindow(FWindow)) NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, FWindow, OBJID_CLIENT, CHILDID_SELF);
}
