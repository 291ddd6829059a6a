#pragma once

#include "TStrings.h"

#include <optional>
#include <string>
#include <string_view>

// The lines of a text area as every platform keeps them: the update's depth, which of the
// text's changes are the user's, when an empty text holds one empty line, and when a change
// ends with the caret at the end of the last line and that line in view (after each Add
// outside an update, and at the end of an update that added lines, as a platform edit
// control's append does). A platform's lines hold the text and show it.
class TMemoLinesBase : public TStrings {
public:
    TMemoLinesBase(const TMemoLinesBase&) = delete;
    TMemoLinesBase& operator=(const TMemoLinesBase&) = delete;

    void Clear() final;
    // Throws std::logic_error once the text area is gone.
    void Add(std::string_view line) final;
    int Count() const final;
    std::string operator[](int index) const final;
    void BeginUpdate() final;
    void EndUpdate() final;

    // The text area's text changed: the user's editing, unless it was our own or an update's.
    void TextChanged();

protected:
    TMemoLinesBase() = default;

    bool Updating() const { return FUpdateDepth > 0; }

    // Whether the text area is still there; without it the list is empty.
    virtual bool HasTextArea() const = 0;
    // Whether the text, or the one the update gathers, is empty.
    virtual bool TextEmpty() const = 0;
    // The lines of the text, split at its breaks; an empty text is one empty line.
    virtual int TextLineCount() const = 0;
    // That line of the text; nothing past its last.
    virtual std::optional<std::string> TextLine(int index) const = 0;
    virtual void ClearText() = 0;
    // The line at the end of the text, after a line break when the text has lines.
    virtual void AppendText(std::string_view line, bool afterBreak) = 0;
    // The outermost update begins and ends, the text area there or gone: what the platform
    // gathers goes in at the end.
    virtual void UpdateBegun() {}
    virtual void UpdateEnded() = 0;
    // The caret at the end of the text, and the line it is on in view.
    virtual void ShowEnd() = 0;

private:
    // An empty text is no lines, unless the one line there is an empty line that was added.
    bool HasLines() const;

    int FUpdateDepth = 0;
    // Our own changes, which must not count as the user's.
    bool FChanging = false;
    // An empty line was added and the user has not edited the text since.
    bool FEmptyLineAdded = false;
    // A line went in during the update: its end shows the last one.
    bool FAddedInUpdate = false;
};
