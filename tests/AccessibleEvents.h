#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

// While it lives, records the accessibility events of the objects of one role, as a screen
// reader would get them: the kind, and the object's name and whether it showed at that time;
// and every announcement (Qt 6.8 on), of any object, with its message for the name. An
// object's destruction is not recorded.
// Qt hands events on only while accessibility is active: under X with
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, never offscreen.
class TAccessibleEvents {
public:
    struct TEvent {
        QAccessible::Event Type;
        QString Name;
        bool Showing;
        bool operator==(const TEvent&) const = default;
    };

    explicit TAccessibleEvents(QAccessible::Role role) : FPrevious(QAccessible::installUpdateHandler(&Record))
    {
        Role() = role;
        Recorded().clear();
    }
    ~TAccessibleEvents() { QAccessible::installUpdateHandler(FPrevious); }
    TAccessibleEvents(const TAccessibleEvents&) = delete;
    TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

    const std::vector<TEvent>& Events() const { return Recorded(); }

    // What a screen reader speaks of a notification: its showing, or from Qt 6.8 on Qt's
    // announcement.
    static bool Spoken(const TEvent& event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return event.Type == QAccessible::Announcement;
#else
        return event.Type == QAccessible::ObjectShow;
#endif
    }

private:
    static QAccessible::Role& Role()
    {
        static QAccessible::Role role = QAccessible::NoRole;
        return role;
    }
    static std::vector<TEvent>& Recorded()
    {
        static std::vector<TEvent> events;
        return events;
    }
    static void Record(QAccessibleEvent* event)
    {
        // Sent from the object's destructor (Qt 6.11 sends it from ~QWidget): what is left of
        // the object may not be asked its role or name, and a screen reader hears nothing of it.
        if (event->type() == QAccessible::ObjectDestroyed) return;
        QAccessibleInterface* accessible = event->accessibleInterface();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (accessible && event->type() == QAccessible::Announcement) {
            Recorded().push_back({event->type(), static_cast<QAccessibleAnnouncementEvent*>(event)->message(),
                                  !accessible->state().invisible});
            return;
        }
#endif
        if (!accessible || accessible->role() != Role()) return;
        Recorded().push_back({event->type(), accessible->text(QAccessible::Name), !accessible->state().invisible});
    }

    QAccessible::UpdateHandler FPrevious;
};
