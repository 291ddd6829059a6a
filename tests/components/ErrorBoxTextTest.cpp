// The error box's text on every platform: where the quoted parts stand, how they are drawn
// isolated, and the ruled copy.
#include "ErrorBoxText.h"

#include "TableRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TRanges = std::vector<TTextRange>;

// The first field ends a line, the second follows the OK caption: with these three spaces the
// button line reads "OK   " before its CR LF.
const TRuledCopyLayout WindowsLayout{u"\r\n", u"   "};
// With an empty second field the button line is a bare "OK" and a single LF.
const TRuledCopyLayout PlainLayout{u"\n", u""};

// The name belongs to the base, so each row opens with a nested brace such as {"Conversion"}.
// RowName makes it part of the test's name, so within one table it must be unique and free of
// spaces and punctuation.
struct TCopyCase : TTableRow {
    TRuledCopyLayout layout;
    std::u16string title;
    std::u16string text;
    std::u16string copied;
};

// Empty, but each table needs a fixture type of its own: TEST_P and INSTANTIATE_TEST_SUITE_P find
// each other by this name.
class TErrorBoxTextCopies : public testing::TestWithParam<TCopyCase> {};

TEST_P(TErrorBoxTextCopies, InTheRuledLayoutOfMessageBoxes)
{
    // The whole string is compared, so a missing final line break or a lost trailing space fails
    // too.
    EXPECT_EQ(RuledCopy(GetParam().title, GetParam().text, GetParam().layout), GetParam().copied);
}

// A macro rather than a constant, because only adjacent literals join into one string at compile
// time. It carries its line break, so the text after it starts a new line.
#define RULE u"---------------------------\r\n"
#define PLAIN_RULE u"---------------------------\n"

// Each expected copy has four rules: before the title, between title and text, between text and
// button, and at the end. Breaks inside the text stay as they came, even where they differ from
// the layout's own, and an empty title or text still takes up a line.
INSTANTIATE_TEST_SUITE_P(Texts, TErrorBoxTextCopies, testing::Values(
    TCopyCase{{"Conversion"}, WindowsLayout, u"Factorial", u"'x' is not a valid integer value.",
              RULE u"Factorial\r\n" RULE u"'x' is not a valid integer value.\r\n" RULE u"OK   \r\n" RULE},
    TCopyCase{{"EmptyEntry"}, WindowsLayout, u"Factorial", u"'' is not a valid integer value.",
              RULE u"Factorial\r\n" RULE u"'' is not a valid integer value.\r\n" RULE u"OK   \r\n" RULE},
    // The message as it is: no isolates, the ampersand and the controls as typed.
    TCopyCase{{"HostileEntry"}, WindowsLayout, u"Abc", u"'\u202E&x\u2069\u202C' is not a valid integer value.",
              RULE u"Abc\r\n" RULE u"'\u202E&x\u2069\u202C' is not a valid integer value.\r\n" RULE u"OK   \r\n" RULE},
    TCopyCase{{"Cyrillic"}, WindowsLayout, u"Факториал", u"'Число' is not a valid integer value.",
              RULE u"Факториал\r\n" RULE u"'Число' is not a valid integer value.\r\n" RULE u"OK   \r\n" RULE},
    TCopyCase{{"LineBreakKept"}, WindowsLayout, u"T", u"a\r\nb", RULE u"T\r\n" RULE u"a\r\nb\r\n" RULE u"OK   \r\n" RULE},
    TCopyCase{{"Nothing"}, WindowsLayout, u"", u"", RULE u"\r\n" RULE u"\r\n" RULE u"OK   \r\n" RULE},
    TCopyCase{{"PlainLineBreaks"}, PlainLayout, u"factorial", u"'x' is not a valid integer value.",
              PLAIN_RULE u"factorial\n" PLAIN_RULE u"'x' is not a valid integer value.\n" PLAIN_RULE u"OK\n" PLAIN_RULE},
    TCopyCase{{"PlainHostileEntry"}, PlainLayout, u"factorial", u"'\u202E1\n2' is not a valid integer value.",
              PLAIN_RULE u"factorial\n" PLAIN_RULE u"'\u202E1\n2' is not a valid integer value.\n" PLAIN_RULE u"OK\n"
              PLAIN_RULE}),
    RowName);

#undef PLAIN_RULE
#undef RULE

// The ranges are start and length in UTF-16 units of the text, not of the drawn result, which
// grows with each added control. In "TwoParts" the second part starts at unit 9 of the text,
// although two controls were already added before it.
struct TDrawCase : TTableRow {
    std::u16string text;
    TRanges ranges;
    std::u16string drawn;
};

class TErrorBoxTextDraws : public testing::TestWithParam<TDrawCase> {};

// The rows fix these rules: what a part leaves open is closed innermost first, before the closing
// PDI, so U+202B U+2066 U+202D x is followed by U+202C, U+2069, U+202C and then U+2069. A closer
// with nothing to close is dropped. A part that spans a line break is isolated anew on each line,
// the break staying outside. An empty part gets no isolates, and a range past the end is cut to
// the text.
TEST_P(TErrorBoxTextDraws, TheQuotedPartIsolated)
{
    EXPECT_EQ(QuotesIsolated(GetParam().text, GetParam().ranges), GetParam().drawn);
}

// FSI … PDI around the part; PDF closes an embedding or override, PDI an isolate.
INSTANTIATE_TEST_SUITE_P(Parts, TErrorBoxTextDraws, testing::Values(
    TDrawCase{{"Override"}, u"'\u202E3' is not a valid integer value.", {{1, 2}},
              u"'\u2068\u202E3\u202C\u2069' is not a valid integer value."},
    TDrawCase{{"RightToLeftIsolate"}, u"'\u20673' is not a valid integer value.", {{1, 2}},
              u"'\u2068\u20673\u2069\u2069' is not a valid integer value."},
    TDrawCase{{"NestedUnclosedIsolates"}, u"'\u2067\u20683'", {{1, 3}}, u"'\u2068\u2067\u20683\u2069\u2069\u2069'"},
    TDrawCase{{"StrayPopIsolate"}, u"'\u2069\u202E3' is not a valid integer value.", {{1, 3}},
              u"'\u2068\u202E3\u202C\u2069' is not a valid integer value."},
    TDrawCase{{"StrayPopFormatting"}, u"'\u202C\u202E3' is not a valid integer value.", {{1, 3}},
              u"'\u2068\u202E3\u202C\u2069' is not a valid integer value."},
    TDrawCase{{"PopFormattingCannotCloseAnIsolate"}, u"'\u2067\u202C3'", {{1, 3}}, u"'\u2068\u20673\u2069\u2069'"},
    TDrawCase{{"ClosedInsideKeptAsTyped"}, u"'\u202Ea\u202C\u2067b\u2069'", {{1, 6}},
              u"'\u2068\u202Ea\u202C\u2067b\u2069\u2069'"},
    TDrawCase{{"NestedOpeningsClosedInnermostFirst"}, u"'\u202B\u2066\u202Dx'", {{1, 4}},
              u"'\u2068\u202B\u2066\u202Dx\u202C\u2069\u202C\u2069'"},
    TDrawCase{{"PopIsolateClosesTheEmbeddingsInsideIt"}, u"'\u2067\u202Ea\u2069\u202Eb'", {{1, 6}},
              u"'\u2068\u2067\u202Ea\u2069\u202Eb\u202C\u2069'"},
    TDrawCase{{"RightToLeftLetters"}, u"'\u05D0\u05D1' is not a valid integer value.", {{1, 2}},
              u"'\u2068\u05D0\u05D1\u2069' is not a valid integer value."},
    TDrawCase{{"AtTheStart"}, u"\u202Eabc is bad.", {{0, 4}}, u"\u2068\u202Eabc\u202C\u2069 is bad."},
    TDrawCase{{"AtTheEnd"}, u"bad: \u2067abc", {{5, 4}}, u"bad: \u2068\u2067abc\u2069\u2069"},
    TDrawCase{{"EmptyEntry"}, u"'' is not a valid integer value. \u202E", {{1, 0}},
              u"'' is not a valid integer value. \u202E"},
    TDrawCase{{"ParagraphSeparator"}, u"'\u202E1\u20292'", {{1, 4}}, u"'\u2068\u202E1\u202C\u2069\u2029\u20682\u2069'"},
    TDrawCase{{"LineBreak"}, u"'\u202E1\r\n2'", {{1, 5}}, u"'\u2068\u202E1\u202C\u2069\r\n\u20682\u2069'"},
    TDrawCase{{"OverrideOnTheSecondLine"}, u"'1\n\u202E2'", {{1, 4}}, u"'\u20681\u2069\n\u2068\u202E2\u202C\u2069'"},
    TDrawCase{{"TwoParts"}, u"'\u202E1' or '\u202B2'", {{1, 2}, {9, 2}},
              u"'\u2068\u202E1\u202C\u2069' or '\u2068\u202B2\u202C\u2069'"},
    TDrawCase{{"TwoPartsGivenLastFirst"}, u"'\u202E1' or '\u202B2'", {{9, 2}, {1, 2}},
              u"'\u2068\u202E1\u202C\u2069' or '\u2068\u202B2\u202C\u2069'"},
    TDrawCase{{"RangeBeyondTheText"}, u"'\u202E", {{1, 100}, {50, 3}}, u"'\u2068\u202E\u202C\u2069"},
    // Nothing could turn: no isolates, which a font without their glyphs would show as boxes.
    TDrawCase{{"LeftToRightEntry"}, u"'x&y 12' is not a valid integer value.", {{1, 6}},
              u"'x&y 12' is not a valid integer value."},
    TDrawCase{{"CyrillicEntry"}, u"'Пуск' is not a valid integer value.", {{1, 4}}, u"'Пуск' is not a valid integer value."},
    TDrawCase{{"RightToLeftOutsideTheParts"}, u"'x' is not \u05D0.", {{1, 1}}, u"'\u2068x\u2069' is not \u05D0."}),
    RowName);

// The same parts in two measures: quoted counts bytes of the UTF-8 text, ranges counts UTF-16
// units.
struct TRangesCase : TTableRow {
    std::string text;
    std::vector<TArgumentSpan> quoted;
    TRanges ranges;
};

class TErrorBoxTextRanges : public testing::TestWithParam<TRangesCase> {};

// As a platform counts UTF-8 that is well formed: a unit a character, two beyond U+FFFF.
std::size_t Utf16LengthOfWellFormed(std::string_view utf8)
{
    std::size_t units = 0;
    for (const char c : utf8) {
        // Plain char may be signed, and a negative value would never reach 0xF0 in the comparison
        // below.
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes have the form 10xxxxxx, so this counts each character once, at its
        // first byte.
        if ((byte & 0xC0) != 0x80) ++units;
        // A first byte from 0xF0 on opens a four-byte character, which takes a surrogate pair: F0
        // 9F 98 80 gives 1 + 1 = 2 units.
        if (byte >= 0xF0) ++units;
    }
    return units;
}

TEST_P(TErrorBoxTextRanges, FromBytesToUtf16)
{
    EXPECT_EQ(Utf16Ranges(GetParam().text, GetParam().quoted, Utf16LengthOfWellFormed), GetParam().ranges);
}

// In "AfterThreeBytes" U+202E takes three bytes and the quote one, so x is at byte 4 but at unit 1
// + 1 = 2. In "ClampedToTheText" three bytes leave two after the start at 1, and a start at 10
// becomes an empty range at the end, {3, 0}.
INSTANTIATE_TEST_SUITE_P(Texts, TErrorBoxTextRanges, testing::Values(
    TRangesCase{{"Ascii"}, "'x' is", {{1, 1}}, {{1, 1}}},
    TRangesCase{{"TwoBytesAUnit"}, "'\u0436\u0436' is", {{1, 4}}, {{1, 2}}},
    TRangesCase{{"AfterThreeBytes"}, "\u202E'x'", {{4, 1}}, {{2, 1}}},
    TRangesCase{{"FourBytesTwoUnits"}, "'\U0001F600' is", {{1, 4}}, {{1, 2}}},
    TRangesCase{{"Empty"}, "'' is", {{1, 0}}, {{1, 0}}},
    TRangesCase{{"NoSpans"}, "'x'", {}, {}},
    TRangesCase{{"ClampedToTheText"}, "'x'", {{1, 10}, {10, 2}}, {{1, 2}, {3, 0}}}),
    RowName);

// What is before and in each span is counted by the platform's own measure, whatever it is.
TEST(TErrorBoxTextRanges, AreCountedAsThePlatformCounts)
{
    // A measure no real encoding has, so a result that came from built-in UTF-16 counting could
    // not match.
    const auto twoAByte = [](std::string_view utf8) { return 2 * utf8.size(); };
    // The text starts with a cut-off three-byte sequence, which this measure counts as two bytes
    // like any others: x at byte 3 gives {6, 2} and y at byte 10 gives {20, 2}. The parentheses
    // around TRanges keep the macro from splitting its argument at the commas within the braces.
    EXPECT_EQ(Utf16Ranges("\xE2\x82'x' or 'y'", {{3, 1}, {10, 1}}, twoAByte), (TRanges{{6, 2}, {20, 2}}));
}

} // namespace
