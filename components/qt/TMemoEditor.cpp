#include "TMemoEditor.h"

#include "CanAllocate.h"
#include "QtPrivate.h"
#include "TMemoAccessible.h"
#include "TSelectionMimeData.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include <memory>

namespace {

// What Qt gets when the selection cannot be had: nothing to copy or drop.
QMimeData* NoMimeData() noexcept
{
    try {
        return std::make_unique<QMimeData>().release();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

QAccessibleInterface* TMemoEditor::CreateAccessibleInterface()
{
    return AtQtBoundary([this] { return TMemoAccessible::Create(*this); });
}

QMimeData* TMemoEditor::createMimeDataFromSelection() const
{
    // The caller takes either over.
    try {
        if (FSelecting) return std::make_unique<TSelectionMimeData>(textCursor()).release();
        if (!TSelectionMimeData::HasRoomFor(textCursor())) return NoMimeData();
        auto mime = std::make_unique<QMimeData>();
        mime->setText(TSelectionMimeData::PlainText(textCursor()));
        return mime.release();
    } catch (...) {
        return NoMimeData();
    }
}

bool TMemoEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void TMemoEditor::insertFromMimeData(const QMimeData* source)
{
    try {
        if (!source->hasText()) return;
        const QString text = source->text();
        // The document's buffer may double to take the text in.
        const auto after = static_cast<std::size_t>(document()->characterCount() + text.size());
        if (!CanAllocate(after * 4)) {
            QApplication::beep();
            return;
        }
        insertPlainText(text);
        ensureCursorVisible();
    } catch (...) {
        QApplication::beep();
    }
}

void TMemoEditor::keyPressEvent(QKeyEvent* event)
{
    try {
        const bool copies = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
        // Refused before Qt's copy, which would put nothing on the clipboard, and its cut,
        // which would then remove the text.
        if (copies && !TSelectionMimeData::HasRoomFor(textCursor())) {
            QApplication::beep();
            event->accept();
            return;
        }
        const QScopedValueRollback selecting(FSelecting, !copies);
        QPlainTextEdit::keyPressEvent(event);
    } catch (...) {
        QApplication::beep();
    }
}

bool TMemoEditor::viewportEvent(QEvent* event)
{
    // A click or a release ends a selection by mouse. A move may start a drag instead, whose
    // text must be taken at once: a move within the area removes the selection before the
    // drop reads it. The context menu's Copy and Cut copy at once, as their keys do.
    try {
        const QEvent::Type type = event->type();
        const bool selects = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                             type == QEvent::MouseButtonDblClick;
        const QScopedValueRollback selecting(FSelecting, selects);
        return QPlainTextEdit::viewportEvent(event);
    } catch (...) {
        return true;
    }
}

void TMemoEditor::contextMenuEvent(QContextMenuEvent* event)
{
    try {
        // Qt's own menu, with Copy and Cut disabled when the selection cannot be copied.
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        if (!TSelectionMimeData::HasRoomFor(textCursor()))
            for (QAction* action : menu->actions())
                if (action->objectName() == "edit-copy" || action->objectName() == "edit-cut") action->setEnabled(false);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu.release()->popup(event->globalPos());
    } catch (...) {
        QApplication::beep();
    }
}
