#pragma once

#include <QWidget>

class QLabel;

// The title bar of a window that draws its own frame: the window's title and a close button,
// nothing else; a press on it lets the compositor move the window. On native Wayland Qt's own
// frame draws minimise and maximise whatever the window asks for.
class TTitleBar : public QWidget {
public:
    explicit TTitleBar(QWidget& window);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget& FWindow;
    QLabel* FTitle = nullptr;
};
