#pragma once

#include "TStrings.h"

#include <QTextCursor>

#include <optional>

class QPlainTextEdit;

// The lines of a text area: its own content, so the user's typing shows here too.
// Between BeginUpdate and EndUpdate every change goes through one cursor in one edit block,
// which keeps a long table fast and out of the undo history.
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(QPlainTextEdit& editor);

    void Clear() override;
    void Add(std::string_view line) override;
    int Count() const override;
    std::string operator[](int index) const override;
    void BeginUpdate() override;
    void EndUpdate() override;

private:
    QTextCursor& Cursor();

    QPlainTextEdit& FEditor;
    std::optional<QTextCursor> FCursor;
    int FUpdateDepth = 0;
};
