#include "TAnnouncementAccessible.h"

#include "TAnnouncement.h"

TAnnouncementAccessible::TAnnouncementAccessible(TAnnouncement& announcement) : QAccessibleObject(&announcement) {}

// Null once the announcement is gone: Qt's cache deletes this with it.
const TAnnouncement* TAnnouncementAccessible::Announcement() const
{
    return static_cast<const TAnnouncement*>(object());
}

QAccessibleInterface* TAnnouncementAccessible::parent() const
{
    const TAnnouncement* announcement = Announcement();
    return announcement ? QAccessible::queryAccessibleInterface(announcement->Window()) : nullptr;
}

QAccessibleInterface* TAnnouncementAccessible::child(int) const
{
    return nullptr;
}

int TAnnouncementAccessible::childCount() const
{
    return 0;
}

int TAnnouncementAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString TAnnouncementAccessible::text(QAccessible::Text t) const
{
    const TAnnouncement* announcement = Announcement();
    return announcement && t == QAccessible::Name ? announcement->Text() : QString();
}

QAccessible::Role TAnnouncementAccessible::role() const
{
    return QAccessible::Notification;
}

QAccessible::State TAnnouncementAccessible::state() const
{
    QAccessible::State state;
    const TAnnouncement* announcement = Announcement();
    state.invisible = !announcement || !announcement->Showing();
    state.offscreen = state.invisible;
    return state;
}
