#pragma once

#include "TAccessibleObject.h"

#include <QPlainTextEdit>

class QMimeData;

// The text area's editor, a plain-text control through and through: a selection leaves it
// (copy, cut, drag, the primary selection) as plain text only, and of what is pasted or
// dropped only the plain text comes in. The other formats Qt offers would be built, all of
// them, at the first request of any, which for a large table freezes the window for seconds.
// A copy, cut, drag or paste without the memory for it does nothing (a cut keeps its text,
// a key or the menu beeps), and no exception leaves any of its overrides into Qt. Assistive
// technology reads a line of it as one of its lines, however the screen wraps it.
class TMemoEditor final : public QPlainTextEdit, public TAccessibleObject {
public:
    QAccessibleInterface* CreateAccessibleInterface() override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // While a key or a click selects: what the selection offers then is the primary
    // selection, read when asked for. A copy, a cut or a drag takes the text at once, so that
    // later editing leaves the clipboard as it was.
    bool FSelecting = false;
};
