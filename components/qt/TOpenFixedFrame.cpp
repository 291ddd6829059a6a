#include "TOpenFixedFrame.h"

#include <QEvent>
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
    // The new state reaches the widget before the size that goes with it.
    if (watched == &FWindow && event->type() == QEvent::Resize && FWindow.size() != FSize &&
        !(FWindow.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        FWindow.resize(FSize);
    return false;
}
