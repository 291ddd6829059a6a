#pragma once

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Selects from the start of one line to the end of another.
inline QTextCursor LineSelection(QTextDocument& document, int firstLine, int lastLine)
{
    QTextCursor cursor(document.findBlockByNumber(firstLine));
    const QTextBlock last = document.findBlockByNumber(lastLine);
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    return cursor;
}
