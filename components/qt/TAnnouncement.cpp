#include "TAnnouncement.h"

#include "QtPrivate.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// An announcement as assistive technology reads it: a notification named by its text, with
// no children, shown only while it is being announced.
class TAnnouncementAccessible final : public QAccessibleObject {
public:
    explicit TAnnouncementAccessible(TAnnouncement& announcement) : QAccessibleObject(&announcement) {}

    QAccessibleInterface* parent() const override
    {
        const TAnnouncement* announcement = Announcement();
        return announcement ? QAccessible::queryAccessibleInterface(announcement->Window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const TAnnouncement* announcement = Announcement();
        return announcement && t == QAccessible::Name ? announcement->Text() : QString();
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const TAnnouncement* announcement = Announcement();
        state.invisible = !announcement || !announcement->Showing();
        state.offscreen = state.invisible;
        return state;
    }

private:
    // Null once the announcement is gone: Qt's cache deletes this with it.
    const TAnnouncement* Announcement() const { return static_cast<const TAnnouncement*>(object()); }
};

} // namespace

TAnnouncement::TAnnouncement(QWidget* window) : FWindow(window)
{
    InstallAccessibility();
}

// A screen reader speaks a notification when it starts showing, reading its name then.
// From Qt 6.8 on, the window announces the text itself: Orca 48 drops a notification's
// showing that its hiding follows at once, and speaks Qt's announcement.
void TAnnouncement::Announce(std::string_view text)
{
    FText = ToQString(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!FWindow) return;
    QAccessibleAnnouncementEvent announced(FWindow, FText);
    QAccessible::updateAccessibility(&announced);
#else
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    SetShowing(true);
    SetShowing(false);
#endif
}

QAccessibleInterface* TAnnouncement::CreateAccessibleInterface()
{
    return AtQtBoundary([this]() -> QAccessibleInterface* { return new TAnnouncementAccessible(*this); });
}

void TAnnouncement::SetShowing(bool showing)
{
    FShowing = showing;
    QAccessibleEvent event(this, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}
