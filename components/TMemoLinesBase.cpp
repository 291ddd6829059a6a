#include "TMemoLinesBase.h"

#include <stdexcept>
#include <utility>

namespace {

// Our own change for as long as it lives, nested or not.
class TOwnChange {
public:
    explicit TOwnChange(bool& changing) : FChanging(changing), FWas(std::exchange(changing, true)) {}
    ~TOwnChange() { FChanging = FWas; }
    TOwnChange(const TOwnChange&) = delete;
    TOwnChange& operator=(const TOwnChange&) = delete;

private:
    bool& FChanging;
    bool FWas;
};

} // namespace

bool TMemoLinesBase::HasLines() const
{
    return FEmptyLineAdded || !TextEmpty();
}

void TMemoLinesBase::TextChanged()
{
    if (!FChanging && FUpdateDepth == 0) FEmptyLineAdded = false;
}

void TMemoLinesBase::BeginUpdate()
{
    if (FUpdateDepth++ == 0) UpdateBegun();
}

void TMemoLinesBase::EndUpdate()
{
    if (FUpdateDepth == 0 || --FUpdateDepth > 0) return;
    const TOwnChange change(FChanging);
    const bool added = std::exchange(FAddedInUpdate, false);
    UpdateEnded();
    if (added && HasTextArea()) ShowEnd();
}

void TMemoLinesBase::Clear()
{
    FEmptyLineAdded = false;
    if (!HasTextArea()) return;
    const TOwnChange change(FChanging);
    ClearText();
}

void TMemoLinesBase::Add(std::string_view line)
{
    if (!HasTextArea()) throw std::logic_error("TMemo: the text area is gone");
    const TOwnChange change(FChanging);
    const bool hasLines = HasLines();
    AppendText(line, hasLines);
    if (line.empty() && !hasLines) FEmptyLineAdded = true;
    if (FUpdateDepth > 0) FAddedInUpdate = true;
    else ShowEnd();
}

int TMemoLinesBase::Count() const
{
    if (!HasTextArea() || !HasLines()) return 0;
    return TextLineCount();
}

std::string TMemoLinesBase::operator[](int index) const
{
    if (index >= 0 && HasTextArea() && HasLines())
        if (std::optional<std::string> line = TextLine(index)) return *std::move(line);
    throw std::out_of_range("TMemo: line index out of range");
}
