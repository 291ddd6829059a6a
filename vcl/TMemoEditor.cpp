#include "TMemoEditor.h"

#include "TSelectionMimeData.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <memory>

QMimeData* TMemoEditor::createMimeDataFromSelection() const
{
    // The caller takes either over.
    if (FSelecting) return std::make_unique<TSelectionMimeData>(textCursor()).release();
    auto mime = std::make_unique<QMimeData>();
    mime->setText(TSelectionMimeData::PlainText(textCursor()));
    return mime.release();
}

bool TMemoEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void TMemoEditor::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

void TMemoEditor::keyPressEvent(QKeyEvent* event)
{
    const bool copies = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
    const QScopedValueRollback selecting(FSelecting, !copies);
    QPlainTextEdit::keyPressEvent(event);
}

bool TMemoEditor::viewportEvent(QEvent* event)
{
    // A click or a release ends a selection by mouse. A move may start a drag instead, whose
    // text must be taken at once: a move within the area removes the selection before the
    // drop reads it. The context menu's Copy and Cut copy at once, as their keys do.
    const QEvent::Type type = event->type();
    const bool selects = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                         type == QEvent::MouseButtonDblClick;
    const QScopedValueRollback selecting(FSelecting, selects);
    return QPlainTextEdit::viewportEvent(event);
}
