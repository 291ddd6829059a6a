#pragma once

#include <QPlainTextEdit>

class QMimeData;

// The text area's editor, a plain-text control through and through: a selection leaves it
// (copy, cut, drag, the primary selection) as plain text only, and of what is pasted or
// dropped only the plain text comes in. The other formats Qt offers would be built, all of
// them, at the first request of any, which for a large table freezes the window for seconds.
class TMemoEditor final : public QPlainTextEdit {
protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
