#include "TMemoLines.h"

#include "CanAllocate.h"
#include "TControl.h"
#include "Win32Private.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Where each line starts and ends in the text: a CR LF, a CR or an LF ends a line.
struct TLineSpan {
    std::size_t Start;
    std::size_t Length;
};

std::vector<TLineSpan> LinesOf(const std::wstring& text)
{
    std::vector<TLineSpan> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r' && text[i] != L'\n') continue;
        lines.push_back({start, i - start});
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        start = i + 1;
    }
    lines.push_back({start, text.size() - start});
    return lines;
}

// The EDIT's line break is CR LF: any other break in a line added becomes one.
std::wstring WithEditBreaks(std::string_view line)
{
    const std::wstring wide = ToWide(line);
    std::wstring text;
    text.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == L'\r' || wide[i] == L'\n') {
            text += L"\r\n";
            if (wide[i] == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
        } else {
            text += wide[i];
        }
    }
    return text;
}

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

TMemoLines::TMemoLines(const TControl& memo) : FMemo(memo) {}

std::wstring TMemoLines::Text() const
{
    if (FPending) return *FPending;
    return WindowText(FMemo.Widget());
}

bool TMemoLines::HasLines(const std::wstring& text) const
{
    return FEmptyLineAdded || !text.empty();
}

void TMemoLines::TextChanged()
{
    if (!FChanging && FUpdateDepth == 0) FEmptyLineAdded = false;
}

void TMemoLines::BeginUpdate()
{
    ++FUpdateDepth;
}

void TMemoLines::EndUpdate()
{
    if (FUpdateDepth == 0 || --FUpdateDepth > 0) return;
    std::optional<std::wstring> text = std::exchange(FPending, std::nullopt);
    const bool added = std::exchange(FAddedInUpdate, false);
    HWND edit = FMemo.Widget();
    if (!text || !edit) return;
    const TOwnChange change(FChanging);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text->c_str()));
    if (added) ShowEnd(text->size());
}

// The caret at the end of the text, and the line it is on in view.
void TMemoLines::ShowEnd(std::size_t length)
{
    HWND edit = FMemo.Widget();
    const auto end = static_cast<WPARAM>(length);
    SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void TMemoLines::Clear()
{
    FEmptyLineAdded = false;
    HWND edit = FMemo.Widget();
    if (!edit) return;
    if (FUpdateDepth > 0) {
        FPending.emplace();
        return;
    }
    const TOwnChange change(FChanging);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

void TMemoLines::Add(std::string_view line)
{
    HWND edit = FMemo.Widget();
    if (!edit) throw std::logic_error("TMemo: the text area is gone");
    const std::wstring added = WithEditBreaks(line);
    if (FUpdateDepth > 0) {
        if (!FPending) FPending = WindowText(edit);
        if (HasLines(*FPending)) *FPending += L"\r\n";
        else if (added.empty()) FEmptyLineAdded = true;
        *FPending += added;
        FAddedInUpdate = true;
        return;
    }
    const TOwnChange change(FChanging);
    const bool hasLines = HasLines(WindowText(edit));
    const std::wstring appended = hasLines ? L"\r\n" + added : added;
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(edit));
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(appended.c_str()));
    if (!hasLines && added.empty()) FEmptyLineAdded = true;
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

bool TMemoLines::HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const
{
    // The EDIT keeps its text as UTF-16 with CR LF after each line (UTF-8 has at least as many
    // bytes as UTF-16 has characters); the update gathers the same text in a string that grows
    // by doubling (at worst 4 bytes a character); the EDIT's tables of where each shown line
    // starts, wrapped at its width, and what it keeps to draw them, take some bytes a
    // character and some tens a line.
    constexpr std::int64_t EditBytesPerCharacter = 2;
    constexpr std::int64_t GatheredBytesPerCharacter = 4;
    constexpr std::int64_t LayoutBytesPerCharacter = 16;
    constexpr std::int64_t BytesPerLine = 64;
    const std::int64_t characters = textBytes + 2 * lineCount + 1;
    const std::int64_t bytes =
        characters * (EditBytesPerCharacter + GatheredBytesPerCharacter + LayoutBytesPerCharacter) +
        lineCount * BytesPerLine;
    return CanAllocateSize(bytes);
}

int TMemoLines::Count() const
{
    if (!FMemo.Widget()) return 0;
    const std::wstring text = Text();
    if (!HasLines(text)) return 0;
    return static_cast<int>(LinesOf(text).size());
}

std::string TMemoLines::operator[](int index) const
{
    if (index < 0 || !FMemo.Widget()) throw std::out_of_range("TMemo: line index out of range");
    const std::wstring text = Text();
    const std::vector<TLineSpan> lines = LinesOf(text);
    if (!HasLines(text) || static_cast<std::size_t>(index) >= lines.size())
        throw std::out_of_range("TMemo: line index out of range");
    const TLineSpan line = lines[static_cast<std::size_t>(index)];
    return ToUtf8(std::wstring_view(text).substr(line.Start, line.Length));
}
