#pragma once

#include "TStrings.h"

#include <QMetaObject>
#include <QPointer>
#include <QTextCursor>

#include <optional>

class QPlainTextEdit;

// The lines of a text area: its own content, so the user's typing shows here too.
// Between BeginUpdate and EndUpdate every line goes in through one cursor in one edit block,
// which keeps a long table fast and out of the undo history. A change that adds lines ends,
// as a platform edit control's append does, with the caret at the end of the last line and
// that line in view. Once the editor is gone the list is empty and refuses new lines.
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(QPlainTextEdit& editor);
    ~TMemoLines() override;
    TMemoLines(const TMemoLines&) = delete;
    TMemoLines& operator=(const TMemoLines&) = delete;

    void Clear() override;
    void Add(std::string_view line) override;
    int Count() const override;
    std::string operator[](int index) const override;
    bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const override;
    void BeginUpdate() override;
    void EndUpdate() override;

private:
    QTextCursor& Cursor();
    void CloseEditBlock();
    // An empty text is no lines, unless the one line there is an empty line that was added.
    bool HasLines() const;
    void TextChanged();
    void ShowLastLine();

    QPointer<QPlainTextEdit> FEditor;
    QMetaObject::Connection FWatch;
    std::optional<QTextCursor> FCursor;
    int FUpdateDepth = 0;
    bool FInEditBlock = false;
    // Our own changes, which must not count as the user's.
    bool FChanging = false;
    // An empty line was added and the user has not edited the text since.
    bool FEmptyLineAdded = false;
    // A line went in during the update: its end shows the last one.
    bool FAddedInUpdate = false;
};
