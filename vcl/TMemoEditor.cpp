#include "TMemoEditor.h"

#include <QMimeData>

#include <memory>

QMimeData* TMemoEditor::createMimeDataFromSelection() const
{
    QString text = textCursor().selectedText();
    // A selection separates its lines with the Unicode separators; other programs expect LF.
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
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
