#pragma once

#include "TArgumentSpan.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The error box's text as every platform's box shows and copies it, in UTF-16, the unit both
// platforms' text drawing counts in.

// UTF-16 [Start, Start + Length) of a text.
struct TTextRange {
    std::size_t Start = 0;
    std::size_t Length = 0;

    friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

// The box's one button, as it is copied.
inline constexpr std::u16string_view ErrorBoxButtonText = u"OK";

// How a platform's own message box lays out its copy: the line break, and what follows the
// button's text.
struct TRuledCopyLayout {
    std::u16string_view LineBreak;
    std::u16string_view ButtonGap;
};

// How many UTF-16 units the platform makes of UTF-8 bytes. The platforms agree on UTF-8, not on
// how many U+FFFD stand for bytes that are none (for a cut-off sequence Qt 6 makes one a byte,
// Wine one in all), so each counts as it converts the text the box shows.
using TUtf16Length = std::function<std::size_t(std::string_view utf8)>;

// The byte ranges of a UTF-8 text as UTF-16 ranges of the same text, clamped to it.
std::vector<TTextRange> Utf16Ranges(std::string_view text, const std::vector<TArgumentSpan>& quoted,
                                    const TUtf16Length& utf16Length);

// The text as the box draws it: each range (clamped to the text; ranges do not overlap) in an
// isolate of its own per paragraph, with whatever it opens closed inside it and the closers it
// has not opened left out, so that it can reorder nothing but itself. A text with nothing right
// to left and no directional control in it is drawn as it is: isolates would change nothing,
// and a font without glyphs for them would show boxes.
std::u16string QuotesIsolated(std::u16string_view text, const std::vector<TTextRange>& ranges);

// The box as Ctrl+C copies it: the title, the text and the button between ruled lines.
std::u16string RuledCopy(std::u16string_view title, std::u16string_view text, const TRuledCopyLayout& layout);
