/*
 * Answers assistive technology for a plain text editor by passing nearly every call to the
 * interface Qt built for it. Create obtains that interface and keeps its id; Wrapped and QtText
 * look it up again on each call, and a lookup that finds nothing yields a neutral answer such as
 * null, 0 or an empty rectangle. The before, after and at queries for lines are the exception:
 * they are answered from the document's blocks, provided InText accepts the offset.
 */
#include "TMemoAccessible.h"

#include "QtPrivate.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QRect>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// While Qt builds its own interface for an editor, the factory asking leaves the editor to Qt.
bool BuildingQtsOwn = false;

} // namespace

// Asks Qt for the editor's interface from within a factory call, so the same factory is asked
// again during the query. That inner call returns null, Qt goes on to its own factory, and the
// outer call wraps what comes back.
QAccessibleInterface* TMemoAccessible::Create(QPlainTextEdit& editor)
{
    if (BuildingQtsOwn) return nullptr;
    QAccessibleInterface* qt = nullptr;
    {
        // The rollback clears the flag on every way out of the block, an exception included; left
        // set, it would make later calls return null for every editor.
        const QScopedValueRollback building(BuildingQtsOwn, true);
        // Qt caches it for the editor; the cache then answers with the last one it was given,
        // this one, and deletes both when the editor goes.
        qt = QAccessible::queryAccessibleInterface(&editor);
    }
    // Without a text interface there would be nothing to pass word and character queries to, so
    // the editor is left with Qt's interface alone.
    if (!qt || !qt->textInterface()) return nullptr;
    return new TMemoAccessible(editor, QAccessible::uniqueId(qt));
}

// Holds an id and a QPointer, neither of which owns or dangles: both lead to null once their
// object is gone.
TMemoAccessible::TMemoAccessible(QPlainTextEdit& editor, QAccessible::Id qt) : FEditor(&editor), FQt(qt) {}

QAccessibleInterface* TMemoAccessible::Wrapped() const
{
    return QAccessible::accessibleInterface(FQt);
}

// Null in two cases: Qt's interface is gone, or it offers no text interface. Callers need only one
// check for both.
QAccessibleTextInterface* TMemoAccessible::QtText() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->textInterface() : nullptr;
}

bool TMemoAccessible::isValid() const
{
    const QAccessibleInterface* qt = Wrapped();
    // The editor and Qt's interface are looked up separately, so both must still be there before
    // Qt's own answer counts.
    return FEditor && qt && qt->isValid();
}

QObject* TMemoAccessible::object() const
{
    return FEditor;
}

QWindow* TMemoAccessible::window() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->window() : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TMemoAccessible::relations(QAccessible::Relation match) const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
}

QAccessibleInterface* TMemoAccessible::focusChild() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->focusChild() : nullptr;
}

QAccessibleInterface* TMemoAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->childAt(x, y) : nullptr;
}

QAccessibleInterface* TMemoAccessible::parent() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->parent() : nullptr;
}

QAccessibleInterface* TMemoAccessible::child(int index) const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->child(index) : nullptr;
}

int TMemoAccessible::childCount() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->childCount() : 0;
}

int TMemoAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    QAccessibleInterface* qt = Wrapped();
    // -1 is the interface's usual answer for something that is not a child.
    return qt ? qt->indexOfChild(child) : -1;
}

QString TMemoAccessible::text(QAccessible::Text t) const
{
    return AtQtBoundary([this, t] {
        QAccessibleInterface* qt = Wrapped();
        return qt ? qt->text(t) : QString();
    });
}

void TMemoAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (QAccessibleInterface* qt = Wrapped()) qt->setText(t, text);
}

QRect TMemoAccessible::rect() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->rect() : QRect();
}

QAccessible::Role TMemoAccessible::role() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->role() : QAccessible::NoRole;
}

QAccessible::State TMemoAccessible::state() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->state() : QAccessible::State();
}

QColor TMemoAccessible::foregroundColor() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->foregroundColor() : QColor();
}

QColor TMemoAccessible::backgroundColor() const
{
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->backgroundColor() : QColor();
}

// Only the text interface is ours; editing, actions and the rest are Qt's own, which act on
// the same editor.
void* TMemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the caller turns the void pointer back into a QAccessibleTextInterface,
    // which is the second base and so lies at another address than the object's first base.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    QAccessibleInterface* qt = Wrapped();
    return qt ? qt->interface_cast(type) : nullptr;
}

void TMemoAccessible::virtual_hook(int id, void* data)
{
    if (QAccessibleInterface* qt = Wrapped()) qt->virtual_hook(id, data);
}

void TMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The offsets are zeroed beforehand, so without Qt's interface the caller reads an empty
    // selection at 0 and not uninitialised values.
    if (QAccessibleTextInterface* qt = QtText()) qt->selection(selectionIndex, startOffset, endOffset);
}

int TMemoAccessible::selectionCount() const
{
    QAccessibleTextInterface* qt = QtText();
    return qt ? qt->selectionCount() : 0;
}

void TMemoAccessible::addSelection(int startOffset, int endOffset)
{
    if (QAccessibleTextInterface* qt = QtText()) qt->addSelection(startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex)
{
    if (QAccessibleTextInterface* qt = QtText()) qt->removeSelection(selectionIndex);
}

void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (QAccessibleTextInterface* qt = QtText()) qt->setSelection(selectionIndex, startOffset, endOffset);
}

int TMemoAccessible::cursorPosition() const
{
    QAccessibleTextInterface* qt = QtText();
    return qt ? qt->cursorPosition() : 0;
}

void TMemoAccessible::setCursorPosition(int position)
{
    if (QAccessibleTextInterface* qt = QtText()) qt->setCursorPosition(position);
}

QString TMemoAccessible::text(int startOffset, int endOffset) const
{
    return AtQtBoundary([this, startOffset, endOffset] {
        QAccessibleTextInterface* qt = QtText();
        return qt ? qt->text(startOffset, endOffset) : QString();
    });
}

bool TMemoAccessible::InText(int offset) const
{
    // The document counts a separator after its last block too: "abc" has a count of 4, so offsets
    // 0 to 3 pass, 3 being the caret's place after the "c". isValid comes first because it guards
    // the use of FEditor.
    return isValid() && offset >= 0 && offset < FEditor->document()->characterCount();
}

namespace {

// A line of the text, its end before the line break.
QString Line(const QTextBlock& block, int* startOffset, int* endOffset)
{
    *startOffset = block.position();
    *endOffset = block.position() + block.length() - 1;
    // For "ab", a line break and "cd", the first block has position 0 and length 3, giving 0 to 2;
    // the second has position 3 and length 3, giving 3 to 5. The length includes the separator,
    // hence the 1 taken off.
    return block.text();
}

} // namespace

// Qt's own answers before and after a line are the line at the offset or the one before it;
// these are the lines before and after, and an empty text at the start or the end.
QString TMemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    *startOffset = *endOffset = -1;
    // Returning early here leaves both offsets at -1, which marks that there was no answer, unlike
    // the equal offsets of an empty one.
    return AtQtBoundary([&] {
        QAccessibleTextInterface* qt = QtText();
        if (!qt) return QString();
        // Words, characters and other boundaries go to Qt, and so do line queries with an offset
        // outside the text, a negative one for instance.
        if (boundaryType != QAccessible::LineBoundary || !InText(offset))
            return qt->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        // With "ab" and "cd" on two lines, offset 4 falls in the second block, so the answer is
        // "ab" with 0 and 2. From offset 1 there is no previous block, and the answer is empty at
        // 0.
        const QTextBlock before = FEditor->document()->findBlock(offset).previous();
        if (before.isValid()) return Line(before, startOffset, endOffset);
        *startOffset = *endOffset = 0;
        return QString();
    });
}

QString TMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    *startOffset = *endOffset = -1;
    return AtQtBoundary([&] {
        QAccessibleTextInterface* qt = QtText();
        if (!qt) return QString();
        if (boundaryType != QAccessible::LineBoundary || !InText(offset))
            return qt->textAfterOffset(offset, boundaryType, startOffset, endOffset);
        // In the same text, offset 1 gives "cd" with 3 and 5. Offset 4 is in the last block, so
        // the answer is empty at 5, the end of the text: the count of 6 less the final separator.
        const QTextBlock after = FEditor->document()->findBlock(offset).next();
        if (after.isValid()) return Line(after, startOffset, endOffset);
        *startOffset = *endOffset = FEditor->document()->characterCount() - 1;
        return QString();
    });
}

QString TMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    *startOffset = *endOffset = -1;
    return AtQtBoundary([&] {
        QAccessibleTextInterface* qt = QtText();
        if (!qt) return QString();
        if (boundaryType != QAccessible::LineBoundary || !InText(offset))
            return qt->textAtOffset(offset, boundaryType, startOffset, endOffset);
        // InText has already accepted the offset, so a block is found for it and needs no validity
        // check. An empty line gives an empty text with equal offsets.
        return Line(FEditor->document()->findBlock(offset), startOffset, endOffset);
    });
}

int TMemoAccessible::characterCount() const
{
    QAccessibleTextInterface* qt = QtText();
    return qt ? qt->characterCount() : 0;
}

QRect TMemoAccessible::characterRect(int offset) const
{
    QAccessibleTextInterface* qt = QtText();
    return qt ? qt->characterRect(offset) : QRect();
}

int TMemoAccessible::offsetAtPoint(const QPoint& point) const
{
    QAccessibleTextInterface* qt = QtText();
    // 0 would be a real place in the text, so -1 stands for no offset at all.
    return qt ? qt->offsetAtPoint(point) : -1;
}

void TMemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    if (QAccessibleTextInterface* qt = QtText()) qt->scrollToSubstring(startIndex, endIndex);
}

QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    // The offsets are captured as pointers, so what Qt writes through them reaches the caller
    // directly; without Qt's interface they remain -1 and the text is empty.
    return AtQtBoundary([&] {
        QAccessibleTextInterface* qt = QtText();
        return qt ? qt->attributes(offset, startOffset, endOffset) : QString();
    });
}
