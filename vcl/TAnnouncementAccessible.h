#pragma once

#include <QAccessibleObject>

class TAnnouncement;

// An announcement as assistive technology reads it: a notification named by its text, with
// no children, shown only while it is being announced.
class TAnnouncementAccessible final : public QAccessibleObject {
public:
    explicit TAnnouncementAccessible(TAnnouncement& announcement);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const TAnnouncement* Announcement() const;
};
