#include "ErrorBoxText.h"

#include <algorithm>

namespace {

constexpr char16_t LeftToRightEmbedding = 0x202A;
constexpr char16_t RightToLeftEmbedding = 0x202B;
constexpr char16_t PopDirectionalFormatting = 0x202C;
constexpr char16_t LeftToRightOverride = 0x202D;
constexpr char16_t RightToLeftOverride = 0x202E;
constexpr char16_t LeftToRightIsolate = 0x2066;
constexpr char16_t RightToLeftIsolate = 0x2067;
constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

constexpr std::u16string_view CopyRule = u"---------------------------";

// The characters of bidirectional class B (UAX #9): isolates end with their paragraph.
bool IsParagraphSeparator(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85 || c == 0x2029;
}

// Whether the character is right to left (or an Arabic digit, or sits where those are the
// default), or a directional control: a text without any is drawn in the order it is written.
bool MayReorder(char16_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= LeftToRightEmbedding && c <= RightToLeftOverride) ||
           (c >= LeftToRightIsolate && c <= PopDirectionalIsolate) || c == 0x200F ||
           // The high surrogates of U+10800-U+10FFF and U+1E800-U+1EFFF.
           c == 0xD802 || c == 0xD803 || c == 0xD83A || c == 0xD83B;
}

// One part in isolates of its own, a paragraph each. Whatever the part opens is closed before
// its isolate ends; a closer that matches nothing the part opened does nothing where it stands,
// and would end the isolate early, so it goes.
std::u16string Isolated(std::u16string_view part)
{
    std::u16string drawn;
    drawn.reserve(part.size() + 2);
    bool inside = false;
    std::u16string closers; // what the part has opened and left open, innermost last
    const auto close = [&] {
        if (!inside) return;
        drawn.append(closers.rbegin(), closers.rend());
        drawn += PopDirectionalIsolate;
        closers.clear();
        inside = false;
    };
    for (const char16_t c : part) {
        if (IsParagraphSeparator(c)) {
            close();
            drawn += c;
            continue;
        }
        if (!inside) {
            drawn += FirstStrongIsolate;
            inside = true;
        }
        switch (c) {
        case LeftToRightEmbedding:
        case RightToLeftEmbedding:
        case LeftToRightOverride:
        case RightToLeftOverride: closers += PopDirectionalFormatting; break;
        case LeftToRightIsolate:
        case RightToLeftIsolate:
        case FirstStrongIsolate: closers += PopDirectionalIsolate; break;
        case PopDirectionalFormatting:
            // Inside an isolate of the part's own it would do nothing either.
            if (closers.empty() || closers.back() != PopDirectionalFormatting) continue;
            closers.pop_back();
            break;
        case PopDirectionalIsolate: {
            // It closes the embeddings opened inside the isolate it ends.
            const std::size_t isolate = closers.rfind(PopDirectionalIsolate);
            if (isolate == std::u16string::npos) continue;
            closers.erase(isolate);
            break;
        }
        default: break;
        }
        drawn += c;
    }
    close();
    return drawn;
}

} // namespace

std::vector<TTextRange> Utf16Ranges(std::string_view text, const std::vector<TArgumentSpan>& quoted,
                                    const TUtf16Length& utf16Length)
{
    std::vector<TTextRange> ranges;
    ranges.reserve(quoted.size());
    for (const TArgumentSpan& span : quoted) {
        const std::size_t start = std::min(span.Start, text.size());
        const std::size_t length = std::min(span.Length, text.size() - start);
        ranges.push_back({utf16Length(text.substr(0, start)), utf16Length(text.substr(start, length))});
    }
    return ranges;
}

std::u16string QuotesIsolated(std::u16string_view text, const std::vector<TTextRange>& ranges)
{
    std::u16string drawn(text);
    if (std::none_of(text.begin(), text.end(), MayReorder)) return drawn;
    std::vector<TTextRange> fromTheLast = ranges;
    // From the last, so that what is inserted leaves the earlier ranges where they were.
    std::sort(fromTheLast.begin(), fromTheLast.end(),
              [](const TTextRange& a, const TTextRange& b) { return a.Start > b.Start; });
    for (const auto& [start, length] : fromTheLast) {
        const std::size_t from = std::min(start, text.size());
        const std::size_t size = std::min(length, text.size() - from);
        drawn.replace(from, size, Isolated(text.substr(from, size)));
    }
    return drawn;
}

std::u16string RuledCopy(std::u16string_view title, std::u16string_view text, const TRuledCopyLayout& layout)
{
    std::u16string copy;
    const auto line = [&copy, &layout](std::u16string_view part, std::u16string_view gap = {}) {
        copy.append(CopyRule).append(layout.LineBreak).append(part).append(gap).append(layout.LineBreak);
    };
    line(title);
    line(text);
    line(ErrorBoxButtonText, layout.ButtonGap);
    copy.append(CopyRule).append(layout.LineBreak);
    return copy;
}
