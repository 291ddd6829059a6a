#include "TMemoLines.h"

#include "CanAllocate.h"
#include "QtPrivate.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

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
    if (Updating() && !FInEditBlock) {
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

bool TMemoLines::HasTextArea() const
{
    return FEditor != nullptr;
}

bool TMemoLines::TextEmpty() const
{
    return FEditor->document()->isEmpty();
}

void TMemoLines::UpdateBegun()
{
    // Like a platform edit control's programmatic changes, an update cannot be undone.
    if (FEditor) FEditor->document()->setUndoRedoEnabled(false);
}

void TMemoLines::UpdateEnded()
{
    CloseEditBlock();
    FCursor.reset();
    if (FEditor) FEditor->document()->setUndoRedoEnabled(true);
}

// Scrolling to the caret lays out the last line and those that show above it, not the table.
void TMemoLines::ShowEnd()
{
    QTextCursor end(FEditor->document());
    end.setPosition(FEditor->document()->characterCount() - 1);
    FEditor->setTextCursor(end);
    FEditor->ensureCursorVisible();
}

void TMemoLines::ClearText()
{
    // The editor's clear resets the document, which an open edit block would outlive.
    CloseEditBlock();
    // Unlike removing the text, which leaves it in the document's buffer, clearing gives its
    // memory back at once; it also empties the undo history, as the update does anyway.
    FEditor->clear();
}

void TMemoLines::AppendText(std::string_view line, bool afterBreak)
{
    QTextCursor& cursor = Cursor();
    // setPosition, not movePosition(End): the latter lays out the last block on every line.
    cursor.setPosition(FEditor->document()->characterCount() - 1);
    if (afterBreak) cursor.insertBlock();
    // Line breaks in the text start new blocks, that is new lines.
    cursor.insertText(ToQString(line));
    if (!Updating()) FCursor.reset();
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

int TMemoLines::TextLineCount() const
{
    return FEditor->document()->blockCount();
}

std::optional<std::string> TMemoLines::TextLine(int index) const
{
    if (index >= FEditor->document()->blockCount()) return std::nullopt;
    return FEditor->document()->findBlockByNumber(index).text().toStdString();
}
