#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a fixed frame at its size on native Wayland, where the size hints cannot do it: Qt
// bounds the compositor's maximised size by the window's maximum before the program hears
// of the new state, and weston then ends the connection. So the maximum stays open, the
// minimum holds, and a resize of the window in its normal state (a drag on the frame) is
// undone; a window may stay smaller than a resize offers. Maximised or full screen, the
// window takes the compositor's size, and the controls keep their places.
// The window owns it, as its Qt parent.
class TOpenFixedFrame : public QObject {
public:
    TOpenFixedFrame(QWidget& window, QSize size);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the window back to its size unless it is maximised or full screen.
    void Keep();

    QWidget& FWindow;
    QSize FSize;
    bool FKeepPending = false;
};
