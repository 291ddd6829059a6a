#include "TMemoLines.h"

#include "CanAllocate.h"
#include "QtPrivate.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <stdexcept>
#include <utility>

TMemoLines::TMemoLines(QPlainTextEdit& editor) : FEditor(&editor)
{
    FWatch = QObject::connect(editor.document(), &QTextDocument::contentsChanged, &editor, [this] { TextChanged(); });
}

TMemoLines::~TMemoLines()
{
    QObject::disconnect(FWatch);
}

QTextCursor& TMemoLines::Cursor()
{
    if (!FCursor) FCursor.emplace(FEditor->document());
    if (FUpdateDepth > 0 && !FInEditBlock) {
        FCursor->beginEditBlock();
        FInEditBlock = true;
    }
    return *FCursor;
}

void TMemoLines::CloseEditBlock()
{
    if (!FInEditBlock) return;
    FInEditBlock = false;
    FCursor->endEditBlock();
}

bool TMemoLines::HasLines() const
{
    return FEmptyLineAdded || !FEditor->document()->isEmpty();
}

void TMemoLines::TextChanged()
{
    if (!FChanging && FUpdateDepth == 0) FEmptyLineAdded = false;
}

void TMemoLines::BeginUpdate()
{
    if (FUpdateDepth++ > 0 || !FEditor) return;
    // Like a platform edit control's programmatic changes, an update cannot be undone.
    FEditor->document()->setUndoRedoEnabled(false);
}

void TMemoLines::EndUpdate()
{
    if (FUpdateDepth == 0 || --FUpdateDepth > 0) return;
    const QScopedValueRollback changing(FChanging, true);
    CloseEditBlock();
    FCursor.reset();
    if (!FEditor) return;
    FEditor->document()->setUndoRedoEnabled(true);
    if (std::exchange(FAddedInUpdate, false)) ShowLastLine();
}

// Scrolling to the caret lays out the last line and those that show above it, not the table.
void TMemoLines::ShowLastLine()
{
    QTextCursor end(FEditor->document());
    end.setPosition(FEditor->document()->characterCount() - 1);
    FEditor->setTextCursor(end);
    FEditor->ensureCursorVisible();
}

void TMemoLines::Clear()
{
    FEmptyLineAdded = false;
    if (!FEditor) return;
    const QScopedValueRollback changing(FChanging, true);
    // The editor's clear resets the document, which an open edit block would outlive.
    CloseEditBlock();
    // Unlike removing the text, which leaves it in the document's buffer, clearing gives its
    // memory back at once; it also empties the undo history, as the update does anyway.
    FEditor->clear();
}

void TMemoLines::Add(std::string_view line)
{
    if (!FEditor) throw std::logic_error("TMemo: the text area is gone");
    const QScopedValueRollback changing(FChanging, true);
    const bool hasLines = HasLines();
    QTextCursor& cursor = Cursor();
    // setPosition, not movePosition(End): the latter lays out the last block on every line.
    cursor.setPosition(FEditor->document()->characterCount() - 1);
    if (hasLines) cursor.insertBlock();
    // Line breaks in the text start new blocks, that is new lines.
    cursor.insertText(ToQString(line));
    if (line.empty() && !hasLines) FEmptyLineAdded = true;
    if (FUpdateDepth > 0) {
        FAddedInUpdate = true;
        return;
    }
    FCursor.reset();
    ShowLastLine();
}

bool TMemoLines::HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const
{
    // As measured on Qt 6.4: the document keeps its text as UTF-16 with a separator after each
    // line, in a buffer that grows by doubling (at worst 4 bytes a character), and a few hundred
    // bytes of its own a line; laying out a line takes some tens of bytes a character, and the
    // longest (the last, 16,326 digits for 5000) fits in a megabyte. UTF-8 has at least as many
    // bytes as UTF-16 has characters.
    constexpr std::int64_t BytesPerCharacter = 4;
    constexpr std::int64_t BytesPerLine = 256;
    constexpr std::int64_t LayoutBytesPerCharacter = 64;
    constexpr std::int64_t LayoutRoom = 1 << 20;
    const std::int64_t characters = textBytes + lineCount;
    const std::int64_t layout = std::min(characters * LayoutBytesPerCharacter, LayoutRoom);
    return CanAllocateSize(characters * BytesPerCharacter + lineCount * BytesPerLine + layout);
}

int TMemoLines::Count() const
{
    if (!FEditor || !HasLines()) return 0;
    return FEditor->document()->blockCount();
}

std::string TMemoLines::operator[](int index) const
{
    if (index < 0 || index >= Count()) throw std::out_of_range("TMemo: line index out of range");
    return FEditor->document()->findBlockByNumber(index).text().toStdString();
}
