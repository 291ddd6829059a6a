#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

// While it lives, records the accessibility events of the objects of one role, as a screen
// reader would get them: the kind, and the object's name and whether it showed at that time.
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
        QAccessibleInterface* accessible = event->accessibleInterface();
        if (!accessible || accessible->role() != Role()) return;
        Recorded().push_back({event->type(), accessible->text(QAccessible::Name), !accessible->state().invisible});
    }

    QAccessible::UpdateHandler FPrevious;
};
