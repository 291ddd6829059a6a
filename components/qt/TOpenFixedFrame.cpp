#include "TOpenFixedFrame.h"

#include "QtPrivate.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

TOpenFixedFrame::TOpenFixedFrame(QWidget& window, QSize size) : QObject(&window), FWindow(window), FSize(size)
{
    window.setMinimumSize(size);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(size);
    window.installEventFilter(this);
}

bool TOpenFixedFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A configure brings the state and the size together, but Qt delivers them in either
    // order (6.4 the state first, 6.11 the size): undoing a resize before the state that goes
    // with it would answer a maximised state with the fixed size, which the protocol forbids
    // and weston punishes by ending the connection. So the size is looked at once both have
    // been delivered, after the events Qt has queued with them.
    const bool concerned = event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange;
    if (watched == &FWindow && concerned && !FKeepPending) {
        FKeepPending = true;
        QMetaObject::invokeMethod(this, [this] { Keep(); }, Qt::QueuedConnection);
    }
    return false;
}

void TOpenFixedFrame::Keep()
{
    FKeepPending = false;
    if (FWindow.size() != FSize && !(FWindow.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        FWindow.resize(FSize);
}
