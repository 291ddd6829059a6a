/*
 * Offers a selection as plain text and builds that text at the first request for it. Until then
 * only the cursor is held; afterwards every request is answered from FText, whatever happens to
 * the selection.
 */
#include "TSelectionMimeData.h"

#include "CanAllocate.h"
#include "QtPrivate.h"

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

bool TSelectionMimeData::HasRoomFor(const QTextCursor& selection)
{
    constexpr std::size_t BytesPerCharacter = 7;
    constexpr std::size_t Room = 1 << 20;
    // A selection of 1,000,000 characters asks for 7,000,000 + 1,048,576 = 8,048,576 bytes.
    const auto characters = static_cast<std::size_t>(selection.selectionEnd() - selection.selectionStart());
    return CanAllocate(characters * BytesPerCharacter + Room);
}

bool TSelectionMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == PlainTextFormat;
}

QStringList TSelectionMimeData::formats() const
{
    return AtQtBoundary([] { return QStringList{PlainTextFormat}; });
}

QVariant TSelectionMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (mimeType != PlainTextFormat) return {};
    try {
        if (!FText) {
            // Giving up here leaves FText unset, so a later request checks the memory again and
            // may still succeed.
            if (!HasRoomFor(FSelection)) return {};
            FText = PlainText(FSelection);
        }
        if (type.id() == QMetaType::QByteArray) return FText->toUtf8();
        return *FText;
    } catch (...) {
        return {};
    }
}
