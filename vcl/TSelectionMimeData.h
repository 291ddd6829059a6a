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

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    // Follows the text's changes until it is read; empty once the text is gone.
    QTextCursor FSelection;
    mutable std::optional<QString> FText;
};
