#include "TMemoLines.h"

#include "CanAllocate.h"
#include "TControl.h"
#include "Win32Private.h"

#include <optional>
#include <string>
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

} // namespace

// The multi-line EDIT holds the text. It keeps its lines apart with CR LF, the library with LF
// or any break: the text crosses over at the boundary. Between BeginUpdate and EndUpdate the
// lines are gathered and go into the EDIT in one WM_SETTEXT at the end, never one replace a line.
struct TMemoLines::TTextArea {
    const TControl& Memo;
    // What the update will set, from its first change on.
    std::optional<std::wstring> Pending;

    HWND Edit() const { return Memo.Widget(); }
    // The text as the list stands: the one the update gathers, or the EDIT's.
    std::wstring Text() const { return Pending ? *Pending : WindowText(Edit()); }
};

TMemoLines::TMemoLines(const TControl& memo) : FTextArea(std::make_unique<TTextArea>(TTextArea{memo, std::nullopt})) {}

TMemoLines::~TMemoLines() = default;

bool TMemoLines::HasTextArea() const
{
    return FTextArea->Edit() != nullptr;
}

bool TMemoLines::TextEmpty() const
{
    if (FTextArea->Pending) return FTextArea->Pending->empty();
    return GetWindowTextLengthW(FTextArea->Edit()) == 0;
}

// The EDIT takes what the update gathered at its end.
void TMemoLines::UpdateBegun() {}

void TMemoLines::UpdateEnded()
{
    std::optional<std::wstring> text = std::exchange(FTextArea->Pending, std::nullopt);
    HWND edit = FTextArea->Edit();
    if (text && edit) SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text->c_str()));
}

void TMemoLines::ShowEnd()
{
    HWND edit = FTextArea->Edit();
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(edit));
    SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void TMemoLines::ClearText()
{
    if (Updating()) FTextArea->Pending.emplace();
    else SendMessageW(FTextArea->Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

void TMemoLines::AppendText(std::string_view line, bool afterBreak)
{
    HWND edit = FTextArea->Edit();
    const std::wstring added = WithEditBreaks(line);
    if (Updating()) {
        if (!FTextArea->Pending) FTextArea->Pending = WindowText(edit);
        if (afterBreak) *FTextArea->Pending += L"\r\n";
        *FTextArea->Pending += added;
        return;
    }
    const std::wstring appended = afterBreak ? L"\r\n" + added : added;
    const auto length = static_cast<WPARAM>(GetWindowTextLengthW(edit));
    SendMessageW(edit, EM_SETSEL, length, static_cast<LPARAM>(length));
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(appended.c_str()));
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

int TMemoLines::TextLineCount() const
{
    return static_cast<int>(LinesOf(FTextArea->Text()).size());
}

std::optional<std::string> TMemoLines::TextLine(int index) const
{
    const std::wstring text = FTextArea->Text();
    const std::vector<TLineSpan> lines = LinesOf(text);
    if (static_cast<std::size_t>(index) >= lines.size()) return std::nullopt;
    const TLineSpan line = lines[static_cast<std::size_t>(index)];
    return ToUtf8(std::wstring_view(text).substr(line.Start, line.Length));
}
