#pragma once

#include "TAccessibleRole.h"

#include <QDialog>

class QScrollArea;

// The modal error box: stop icon, the message as plain text, OK only; a dialog with a title
// and a close button, centred over its owner. A message too long for the screen scrolls
// inside the box by the arrows and PageUp/PageDown while only the button takes the focus;
// Ctrl+C copies the title and the text. Assistive technology gets an alert named by the
// title and described by the message.
class TErrorBox : public QDialog, public TAccessibleRole {
public:
    TErrorBox(const QString& title, const QString& text, QWidget* parent);

    QAccessible::Role AccessibleRole() const override { return QAccessible::AlertMessage; }

    QString Text() const { return FText; }
    // The box as text, in the ruled layout message boxes are commonly copied in.
    QString ClipboardText() const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CentreOver(const QWidget& owner);

    QString FText;
    QScrollArea* FScroll = nullptr;
};
