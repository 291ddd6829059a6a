#pragma once

#include "TAccessibleObject.h"

#include <QDialog>

class QEventLoop;
class QScrollArea;
class TLeftToRightLabel;

// The modal error box: stop icon, the message as plain text, OK only; a dialog with a title
// and a close button (on native Wayland in a frame of its own), centred over its owner. A
// message too long for the screen scrolls inside the box by the arrows and PageUp/PageDown
// while only the button takes the focus; Ctrl+C copies the title and the text. Assistive
// technology gets an alert named by the title that holds the message in its label.
class TErrorBox : public QDialog, public TAccessibleObject {
public:
    TErrorBox(const QString& title, const QString& text, QWidget* parent);
    ~TErrorBox() override;

    QAccessibleInterface* CreateAccessibleInterface() override;

    QString Text() const { return FText; }
    // Draws the UTF-16 range of the text that came from outside isolated from the words
    // around it; the text itself, copied or read out, stays as it is.
    void IsolateWhenDrawn(qsizetype start, qsizetype length);
    // The box as text, in the ruled layout message boxes are commonly copied in.
    QString ClipboardText() const;

    void setVisible(bool visible) override;
    // Modal until OK, Escape or the close button, a hide() or the box's deletion; coming back
    // from a minimise does not end it.
    int exec() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the box draws its frame itself (see TTitleBar).
    bool OwnFrame() const;
    // Undoes a minimise: the box is back, and asks for the keyboard.
    void ComeBack();
    void CentreOver(const QWidget& owner);

    QString FText;
    QScrollArea* FScroll = nullptr;
    TLeftToRightLabel* FMessage = nullptr;
    QEventLoop* FLoop = nullptr;
};
