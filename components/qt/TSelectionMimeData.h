#pragma once

#include <QMimeData>
#include <QTextCursor>

#include <optional>

// A text area's selection as plain text, read from the text only when another program first
// asks for it: the primary selection follows every selection the user makes, and copying tens
// of megabytes on each such key or click would make every one of them wait for the copy.
class TSelectionMimeData final : public QMimeData {
public:
    explicit TSelectionMimeData(const QTextCursor& selection) : FSelection(selection) {}

    // The selected text with LF between its lines, as other programs expect.
    static QString PlainText(const QTextCursor& selection);
    // Whether there is the memory to copy the selection and hand it to another program once:
    // about 6.5 bytes a selected character at the peak, as measured on Qt 6.4. The text is
    // built inside Qt's GUI code, where running out cannot be caught soundly.
    static bool HasRoomFor(const QTextCursor& selection);

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

protected:
    // Called by Qt: without the room for the text, or when building it fails, it gives nothing.
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    // Follows the text's changes until it is read; empty once the text is gone.
    QTextCursor FSelection;
    mutable std::optional<QString> FText;
};
