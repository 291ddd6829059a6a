#include "TAnnouncement.h"

#include "Accessibility.h"

#include <QAccessible>

TAnnouncement::TAnnouncement(QObject* window) : FWindow(window)
{
    InstallAccessibility();
}

// A screen reader speaks a notification when it starts showing, reading its name then.
void TAnnouncement::Announce(const QString& text)
{
    FText = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    SetShowing(true);
    SetShowing(false);
}

void TAnnouncement::SetShowing(bool showing)
{
    FShowing = showing;
    QAccessibleEvent event(this, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}
