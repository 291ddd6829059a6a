#pragma once

#include "TMemoLinesBase.h"

#include <optional>
#include <string>

class TControl;

// The lines of a text area: the multi-line EDIT's own text, so the user's typing shows here
// too. The EDIT keeps its lines apart with CR LF, the library with LF or any break: the text
// crosses over at the boundary. Between BeginUpdate and EndUpdate the lines are gathered and go
// into the EDIT in one WM_SETTEXT at the end, never one replace a line. Once the EDIT is gone
// the list is empty and refuses new lines.
class TMemoLines final : public TMemoLinesBase {
public:
    explicit TMemoLines(const TControl& memo);

    bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const override;

private:
    bool HasTextArea() const override;
    bool TextEmpty() const override;
    int TextLineCount() const override;
    std::optional<std::string> TextLine(int index) const override;
    void ClearText() override;
    void AppendText(std::string_view line, bool afterBreak) override;
    void UpdateEnded() override;
    void ShowEnd() override;

    // The text as the list stands: the one the update gathers, or the EDIT's.
    std::wstring Text() const;

    const TControl& FMemo;
    // What the update will set, from its first change on.
    std::optional<std::wstring> FPending;
};
