#pragma once

#include "TAccessibleObject.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <string_view>

class QWidget;

// A message for assistive technology alone, as a live region is on the web: a notification
// that a screen reader speaks each time it appears (from Qt 6.8 on, Qt's announcement of its
// window). It is no widget, so nothing shows, and no control holds it, so it stands nowhere
// in the tree; it appears and is gone again at once. It speaks for a window, which may go
// before it.
class TAnnouncement final : public QObject, public TAccessibleObject {
public:
    explicit TAnnouncement(QWidget* window);

    // Null once the window is gone.
    QObject* Window() const { return FWindow; }
    QString Text() const { return FText; }
    bool Showing() const { return FShowing; }
    // Each call is heard, the same text (UTF-8) again included.
    void Announce(std::string_view text);

    QAccessibleInterface* CreateAccessibleInterface() override;

private:
    void SetShowing(bool showing);

    QPointer<QObject> FWindow;
    QString FText;
    bool FShowing = false;
};
