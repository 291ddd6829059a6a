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
    // The context menu's Copy and Cut copy at once, as their keys do.
    const QScopedValueRollback selecting(FSelecting, event->type() != QEvent::ContextMenu);
    return QPlainTextEdit::viewportEvent(event);
}
