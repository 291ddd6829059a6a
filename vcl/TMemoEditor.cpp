#include "TMemoEditor.h"

#include <QMimeData>

#include <memory>

QMimeData* TMemoEditor::createMimeDataFromSelection() const
{
    QString text = textCursor().selectedText();
    // A selection separates its lines with the Unicode separators; other programs expect LF.
    // One pass over the text, which may be tens of megabytes.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    // The caller takes it over.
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
