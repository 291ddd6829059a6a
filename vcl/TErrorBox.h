#pragma once

#include <QDialog>

// The modal error box: stop icon, the message as plain text, OK only. A message too long
// for the screen scrolls inside the box; Ctrl+C copies the title and the text.
class TErrorBox : public QDialog {
public:
    TErrorBox(const QString& title, const QString& text, QWidget* parent);

    QString Text() const { return FText; }
    // The box as text, in the ruled layout message boxes are commonly copied in.
    QString ClipboardText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString FText;
};
