#pragma once

#include "TStrings.h"

#include <optional>
#include <string>

class TControl;

// The lines of a text area: the multi-line EDIT's own text, so the user's typing shows here
// too. The EDIT keeps its lines apart with CR LF, the library with LF or any break: the text
// crosses over at the boundary. Between BeginUpdate and EndUpdate the lines are gathered and go
// into the EDIT in one WM_SETTEXT at the end, never one replace a line; a change that adds lines
// ends, as the EDIT's own append does, with the caret at the end of the last line and that line
// in view. Once the EDIT is gone the list is empty and refuses new lines.
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(const TControl& memo);
    TMemoLines(const TMemoLines&) = delete;
    TMemoLines& operator=(const TMemoLines&) = delete;

    void Clear() override;
    void Add(std::string_view line) override;
    int Count() const override;
    std::string operator[](int index) const override;
    bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const override;
    void BeginUpdate() override;
    void EndUpdate() override;

    // The EDIT's text changed (EN_CHANGE): the user's editing, unless it was our own.
    void TextChanged();

private:
    // The text as the list stands: the one the update gathers, or the EDIT's.
    std::wstring Text() const;
    // An empty text is no lines, unless the one line there is an empty line that was added.
    bool HasLines(const std::wstring& text) const;
    void ShowEnd(std::size_t length);

    const TControl& FMemo;
    int FUpdateDepth = 0;
    // What the update will set, from its first change on.
    std::optional<std::wstring> FPending;
    // Our own changes, which must not count as the user's.
    bool FChanging = false;
    // An empty line was added and the user has not edited the text since.
    bool FEmptyLineAdded = false;
    // A line went in during the update: its end shows the last one.
    bool FAddedInUpdate = false;
};
