#pragma once

#include "TMemoLinesBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QTextCursor>

#include <optional>

class QPlainTextEdit;

// The lines of a text area: its own content, so the user's typing shows here too.
// Between BeginUpdate and EndUpdate every line goes in through one cursor in one edit block,
// which keeps a long table fast and out of the undo history. Once the editor is gone the list
// is empty and refuses new lines.
class TMemoLines final : public TMemoLinesBase {
public:
    explicit TMemoLines(QPlainTextEdit& editor);
    ~TMemoLines() override;

    bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const override;

private:
    bool HasTextArea() const override;
    bool TextEmpty() const override;
    int TextLineCount() const override;
    std::optional<std::string> TextLine(int index) const override;
    void ClearText() override;
    void AppendText(std::string_view line, bool afterBreak) override;
    void UpdateBegun() override;
    void UpdateEnded() override;
    void ShowEnd() override;

    QTextCursor& Cursor();
    void CloseEditBlock();

    QPointer<QPlainTextEdit> FEditor;
    QMetaObject::Connection FWatch;
    std::optional<QTextCursor> FCursor;
    bool FInEditBlock = false;
};
