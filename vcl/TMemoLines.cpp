#include "TMemoLines.h"

#include "QtText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <stdexcept>

TMemoLines::TMemoLines(QPlainTextEdit& editor) : FEditor(editor) {}

QTextCursor& TMemoLines::Cursor()
{
    if (!FCursor) FCursor.emplace(FEditor.document());
    return *FCursor;
}

void TMemoLines::BeginUpdate()
{
    if (FUpdateDepth++ > 0) return;
    // Like a platform edit control's programmatic changes, an update cannot be undone.
    FEditor.document()->setUndoRedoEnabled(false);
    Cursor().beginEditBlock();
}

void TMemoLines::EndUpdate()
{
    if (FUpdateDepth == 0 || --FUpdateDepth > 0) return;
    FCursor->endEditBlock();
    FCursor.reset();
    FEditor.document()->setUndoRedoEnabled(true);
}

void TMemoLines::Clear()
{
    QTextCursor& cursor = Cursor();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    if (FUpdateDepth == 0) FCursor.reset();
}

void TMemoLines::Add(std::string_view line)
{
    QTextCursor& cursor = Cursor();
    const QTextDocument& document = *FEditor.document();
    // setPosition, not movePosition(End): the latter lays out the last block on every line.
    cursor.setPosition(document.characterCount() - 1);
    if (!document.isEmpty()) cursor.insertBlock();
    cursor.insertText(ToQString(line));
    if (FUpdateDepth == 0) FCursor.reset();
}

int TMemoLines::Count() const
{
    const QTextDocument& document = *FEditor.document();
    return document.isEmpty() ? 0 : document.blockCount();
}

std::string TMemoLines::operator[](int index) const
{
    if (index < 0 || index >= Count()) throw std::out_of_range("TMemo: line index out of range");
    return FEditor.document()->findBlockByNumber(index).text().toStdString();
}
