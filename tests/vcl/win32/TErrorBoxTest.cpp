// The error box's tests: its copy, the text it draws, and the box itself driven by real input.
#include "TErrorBox.h"

#include "TableRow.h"
#include "Win32Text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using TRanges = std::vector<TErrorBox::TRange>;

struct TCopyCase : TTableRow {
    std::wstring title;
    std::wstring text;
    std::wstring copied;
};

class TErrorBoxCopies : public testing::TestWithParam<TCopyCase> {};

TEST_P(TErrorBoxCopies, InTheRuledLayoutOfWindowsOwnBox)
{
    EXPECT_EQ(TErrorBox::ClipboardText(GetParam().title, GetParam().text), GetParam().copied);
}

#define RULE L"---------------------------\r\n"

INSTANTIATE_TEST_SUITE_P(Texts, TErrorBoxCopies, testing::Values(
    TCopyCase{{"Conversion"}, L"Factorial", L"'x' is not a valid integer value.",
              RULE L"Factorial\r\n" RULE L"'x' is not a valid integer value.\r\n" RULE L"OK   \r\n" RULE},
    TCopyCase{{"EmptyEntry"}, L"Factorial", L"'' is not a valid integer value.",
              RULE L"Factorial\r\n" RULE L"'' is not a valid integer value.\r\n" RULE L"OK   \r\n" RULE},
    // The message as it is: no isolates, the ampersand and the controls as typed.
    TCopyCase{{"HostileEntry"}, L"Abc", L"'\u202E&x\u2069\u202C' is not a valid integer value.",
              RULE L"Abc\r\n" RULE L"'\u202E&x\u2069\u202C' is not a valid integer value.\r\n" RULE L"OK   \r\n" RULE},
    TCopyCase{{"Cyrillic"}, L"Факториал", L"'Число' is not a valid integer value.",
              RULE L"Факториал\r\n" RULE L"'Число' is not a valid integer value.\r\n" RULE L"OK   \r\n" RULE},
    TCopyCase{{"LineBreakKept"}, L"T", L"a\r\nb", RULE L"T\r\n" RULE L"a\r\nb\r\n" RULE L"OK   \r\n" RULE},
    TCopyCase{{"Nothing"}, L"", L"", RULE L"\r\n" RULE L"\r\n" RULE L"OK   \r\n" RULE}),
    RowName);

#undef RULE

struct TDrawCase : TTableRow {
    std::wstring text;
    TRanges ranges;
    std::wstring drawn;
};

class TErrorBoxDraws : public testing::TestWithParam<TDrawCase> {};

TEST_P(TErrorBoxDraws, TheQuotedPartIsolated)
{
    EXPECT_EQ(TErrorBox::DrawnText(GetParam().text, GetParam().ranges), GetParam().drawn);
}

// FSI … PDI around the part; PDF closes an embedding or override, PDI an isolate.
INSTANTIATE_TEST_SUITE_P(Parts, TErrorBoxDraws, testing::Values(
    TDrawCase{{"Override"}, L"'\u202E3' is not a valid integer value.", {{1, 2}},
              L"'\u2068\u202E3\u202C\u2069' is not a valid integer value."},
    TDrawCase{{"RightToLeftIsolate"}, L"'\u20673' is not a valid integer value.", {{1, 2}},
              L"'\u2068\u20673\u2069\u2069' is not a valid integer value."},
    TDrawCase{{"StrayPopIsolate"}, L"'\u2069\u202E3' is not a valid integer value.", {{1, 3}},
              L"'\u2068\u202E3\u202C\u2069' is not a valid integer value."},
    TDrawCase{{"StrayPopFormatting"}, L"'\u202C\u202E3' is not a valid integer value.", {{1, 3}},
              L"'\u2068\u202E3\u202C\u2069' is not a valid integer value."},
    TDrawCase{{"PopFormattingCannotCloseAnIsolate"}, L"'\u2067\u202C3'", {{1, 3}}, L"'\u2068\u20673\u2069\u2069'"},
    TDrawCase{{"ClosedInsideKeptAsTyped"}, L"'\u202Ea\u202C\u2067b\u2069'", {{1, 6}},
              L"'\u2068\u202Ea\u202C\u2067b\u2069\u2069'"},
    TDrawCase{{"NestedOpeningsClosedInnermostFirst"}, L"'\u202B\u2066\u202Dx'", {{1, 4}},
              L"'\u2068\u202B\u2066\u202Dx\u202C\u2069\u202C\u2069'"},
    TDrawCase{{"PopIsolateClosesTheEmbeddingsInsideIt"}, L"'\u2067\u202Ea\u2069\u202Eb'", {{1, 6}},
              L"'\u2068\u2067\u202Ea\u2069\u202Eb\u202C\u2069'"},
    TDrawCase{{"RightToLeftLetters"}, L"'\u05D0\u05D1' is not a valid integer value.", {{1, 2}},
              L"'\u2068\u05D0\u05D1\u2069' is not a valid integer value."},
    TDrawCase{{"AtTheStart"}, L"\u202Eabc is bad.", {{0, 4}}, L"\u2068\u202Eabc\u202C\u2069 is bad."},
    TDrawCase{{"AtTheEnd"}, L"bad: \u2067abc", {{5, 4}}, L"bad: \u2068\u2067abc\u2069\u2069"},
    TDrawCase{{"EmptyEntry"}, L"'' is not a valid integer value. \u202E", {{1, 0}}, L"'' is not a valid integer value. \u202E"},
    TDrawCase{{"ParagraphSeparator"}, L"'\u202E1\u20292'", {{1, 4}}, L"'\u2068\u202E1\u202C\u2069\u2029\u20682\u2069'"},
    TDrawCase{{"LineBreak"}, L"'\u202E1\r\n2'", {{1, 5}}, L"'\u2068\u202E1\u202C\u2069\r\n\u20682\u2069'"},
    TDrawCase{{"TwoParts"}, L"'\u202E1' or '\u202B2'", {{1, 2}, {9, 2}},
              L"'\u2068\u202E1\u202C\u2069' or '\u2068\u202B2\u202C\u2069'"},
    TDrawCase{{"RangeBeyondTheText"}, L"'\u202E", {{1, 100}, {50, 3}}, L"'\u2068\u202E\u202C\u2069"},
    // Nothing could turn: no isolates, which Wine's text drawing would show as boxes.
    TDrawCase{{"LeftToRightEntry"}, L"'x&y 12' is not a valid integer value.", {{1, 6}},
              L"'x&y 12' is not a valid integer value."},
    TDrawCase{{"CyrillicEntry"}, L"'Пуск' is not a valid integer value.", {{1, 4}}, L"'Пуск' is not a valid integer value."}),
    RowName);

struct TRangesCase : TTableRow {
    std::string text;
    std::vector<TArgumentSpan> quoted;
    TRanges ranges;
};

class TErrorBoxRanges : public testing::TestWithParam<TRangesCase> {};

TEST_P(TErrorBoxRanges, FromBytesToUtf16)
{
    EXPECT_EQ(TErrorBox::Utf16Ranges(GetParam().text, GetParam().quoted), GetParam().ranges);
}

INSTANTIATE_TEST_SUITE_P(Texts, TErrorBoxRanges, testing::Values(
    TRangesCase{{"Ascii"}, "'x' is", {{1, 1}}, {{1, 1}}},
    TRangesCase{{"TwoBytesAUnit"}, "'\u0436\u0436' is", {{1, 4}}, {{1, 2}}},
    TRangesCase{{"AfterThreeBytes"}, "\u202E'x'", {{4, 1}}, {{2, 1}}},
    TRangesCase{{"FourBytesTwoUnits"}, "'\U0001F600' is", {{1, 4}}, {{1, 2}}},
    TRangesCase{{"Empty"}, "'' is", {{1, 0}}, {{1, 0}}},
    TRangesCase{{"ClampedToTheText"}, "'x'", {{1, 10}, {10, 2}}, {{1, 2}, {3, 0}}}),
    RowName);

// A line drawn as the box draws it, in the message font.
struct TPicture {
    static constexpr int Height = 40;
    int Width = 0;
    // The width the text takes, as far as the font tells.
    int TextWidth = 0;
    std::vector<DWORD> Pixels;

    DWORD At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

TPicture Drawing(const std::wstring& text)
{
    TPicture picture;
    picture.Width = 700;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -TPicture::Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT bounds{0, 0, picture.Width, TPicture::Height};
    FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    GdiFlush();
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    picture.TextWidth = std::min<int>(size.cx, picture.Width);
    const auto* first = static_cast<const DWORD*>(bits);
    picture.Pixels.assign(first, first + picture.Width * TPicture::Height);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return picture;
}

bool Holds(const TPicture& picture, const TPicture& piece, int x)
{
    if (x + piece.TextWidth > picture.Width) return false;
    for (int y = 0; y < TPicture::Height; ++y)
        for (int column = 0; column < piece.TextWidth; ++column)
            if (picture.At(x + column, y) != piece.At(column, y)) return false;
    return true;
}

// Where the piece stands drawn as it is, at or right of from. Wine draws the controls as glyphs
// of their own widths, so the words after the part are looked for rather than measured.
std::optional<int> Find(const TPicture& picture, const TPicture& piece, int from)
{
    for (int x = from; x + piece.TextWidth <= picture.Width; ++x)
        if (Holds(picture, piece, x)) return x;
    return std::nullopt;
}

struct THostileCase : TTableRow {
    std::wstring text;
    TErrorBox::TRange part;
};

class TErrorBoxKeepsTheSentence : public testing::TestWithParam<THostileCase> {};

TEST_P(TErrorBoxKeepsTheSentence, AsItStandsWhateverTheEntryHolds)
{
    const std::wstring& hostile = GetParam().text;
    const auto [start, length] = GetParam().part;
    const TPicture before = Drawing(hostile.substr(0, start));
    const TPicture after = Drawing(hostile.substr(start + length));
    // Drawn as it is, the entry turns the words after it: the check can tell.
    ASSERT_FALSE(Find(Drawing(hostile), after, before.TextWidth));
    const TPicture drawn = Drawing(TErrorBox::DrawnText(hostile, {GetParam().part}));
    EXPECT_TRUE(Holds(drawn, before, 0));
    EXPECT_TRUE(Find(drawn, after, before.TextWidth));
}

INSTANTIATE_TEST_SUITE_P(Entries, TErrorBoxKeepsTheSentence, testing::Values(
    THostileCase{{"Override"}, L"'\u202E3' is not a valid integer value.", {1, 2}},
    THostileCase{{"RightToLeftIsolate"}, L"'\u2067\u05D0' is not a valid integer value.", {1, 2}},
    THostileCase{{"RightToLeftEmbedding"}, L"'\u202B\u05D0' is not a valid integer value.", {1, 2}},
    THostileCase{{"OverrideAfterAStrayPopIsolate"}, L"'\u2069\u202E3' is not a valid integer value.", {1, 3}},
    THostileCase{{"OverrideAfterAStrayPopFormatting"}, L"'\u202C\u202E3' is not a valid integer value.", {1, 3}}),
    RowName);

} // namespace
