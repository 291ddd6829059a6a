#include "TMemoLines.h"

#include "CanAllocate.h"
#include "QtPrivate.h"
#include "TControl.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>

// The editor's document holds the text. Between BeginUpdate and EndUpdate every line goes in
// through one cursor in one edit block, which keeps a long table fast and out of the undo
// history.
struct TMemoLines::TTextArea {
    QPointer<QPlainTextEdit> Editor;
    QMetaObject::Connection Watch;
    std::optional<QTextCursor> Cursor;
    bool InEditBlock = false;

    QTextCursor& CursorAtEnd(bool updating)
    {
        if (!Cursor) Cursor.emplace(Editor->document());
        if (updating && !InEditBlock) {
            Cursor->beginEditBlock();
            InEditBlock = true;
        }
        // setPosition, not movePosition(End): the latter lays out the last block on every line.
        Cursor->setPosition(Editor->document()->characterCount() - 1);
        return *Cursor;
    }

    void CloseEditBlock()
    {
        if (!InEditBlock) return;
        InEditBlock = false;
        Cursor->endEditBlock();
    }
};

TMemoLines::TMemoLines(const TControl& memo) : FTextArea(std::make_unique<TTextArea>())
{
    auto* editor = static_cast<QPlainTextEdit*>(memo.Widget());
    FTextArea->Editor = editor;
    if (editor)
        FTextArea->Watch = QObject::connect(editor->document(), &QTextDocument::contentsChanged, editor,
                                            [this] { TextChanged(); });
}

TMemoLines::~TMemoLines()
{
    QObject::disconnect(FTextArea->Watch);
}

bool TMemoLines::HasTextArea() const
{
    return FTextArea->Editor != nullptr;
}

bool TMemoLines::TextEmpty() const
{
    return FTextArea->Editor->document()->isEmpty();
}

void TMemoLines::UpdateBegun()
{
    // Like a platform edit control's programmatic changes, an update cannot be undone.
    if (FTextArea->Editor) FTextArea->Editor->document()->setUndoRedoEnabled(false);
}

void TMemoLines::UpdateEnded()
{
    FTextArea->CloseEditBlock();
    FTextArea->Cursor.reset();
    if (FTextArea->Editor) FTextArea->Editor->document()->setUndoRedoEnabled(true);
}

// Scrolling to the caret lays out the last line and those that show above it, not the table.
void TMemoLines::ShowEnd()
{
    QPlainTextEdit& editor = *FTextArea->Editor;
    QTextCursor end(editor.document());
    end.setPosition(editor.document()->characterCount() - 1);
    editor.setTextCursor(end);
    editor.ensureCursorVisible();
}

void TMemoLines::ClearText()
{
    // The editor's clear resets the document, which an open edit block would outlive.
    FTextArea->CloseEditBlock();
    // Unlike removing the text, which leaves it in the document's buffer, clearing gives its
    // memory back at once; it also empties the undo history, as the update does anyway.
    FTextArea->Editor->clear();
}

void TMemoLines::AppendText(std::string_view line, bool afterBreak)
{
    QTextCursor& cursor = FTextArea->CursorAtEnd(Updating());
    if (afterBreak) cursor.insertBlock();
    // Line breaks in the text start new blocks, that is new lines.
    cursor.insertText(ToQString(line));
    if (!Updating()) FTextArea->Cursor.reset();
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
    return FTextArea->Editor->document()->blockCount();
}

std::optional<std::string> TMemoLines::TextLine(int index) const
{
    const QTextDocument& document = *FTextArea->Editor->document();
    if (index >= document.blockCount()) return std::nullopt;
    return document.findBlockByNumber(index).text().toStdString();
}
