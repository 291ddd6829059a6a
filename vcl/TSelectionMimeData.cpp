#include "TSelectionMimeData.h"

#include <QStringList>

namespace {

const QString PlainTextFormat = QStringLiteral("text/plain");

} // namespace

QString TSelectionMimeData::PlainText(const QTextCursor& selection)
{
    QString text = selection.selectedText();
    // A selection separates its lines with the Unicode separators; one pass over a text that
    // may be tens of megabytes turns them into LF.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return text;
}

bool TSelectionMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == PlainTextFormat;
}

QStringList TSelectionMimeData::formats() const
{
    return {PlainTextFormat};
}

QVariant TSelectionMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (mimeType != PlainTextFormat) return {};
    if (!FText) FText = PlainText(FSelection);
    if (type.id() == QMetaType::QByteArray) return FText->toUtf8();
    return *FText;
}
