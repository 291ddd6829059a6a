#include "EConvertError.h"
#include "StrToInt.h"

#include "TableRow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Accepted : TTableRow {
    std::string text;
    std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, GivesTheValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAccepts, testing::Values(
    Accepted{{"Digits"}, "42", 42},
    Accepted{{"LeadingSpaces"}, "   42", 42},
    Accepted{{"Plus"}, "+42", 42},
    Accepted{{"Minus"}, "-42", -42},
    Accepted{{"SpacesThenSign"}, "  -42", -42},
    Accepted{{"LeadingZeros"}, "007", 7},
    Accepted{{"LoneZero"}, "0", 0},
    Accepted{{"PlusZero"}, "+0", 0},
    Accepted{{"MinusZero"}, "-0", 0},
    Accepted{{"ManyZeros"}, "0000000000000000", 0},
    Accepted{{"DecimalMax"}, "2147483647", 2147483647},
    Accepted{{"DecimalMin"}, "-2147483648", INT32_MIN},
    Accepted{{"DecimalMaxWithZeros"}, "0000002147483647", 2147483647},
    Accepted{{"HexDollar"}, "$2a", 42},
    Accepted{{"HexLowerX"}, "x2a", 42},
    Accepted{{"HexUpperX"}, "X2A", 42},
    Accepted{{"HexZeroLowerX"}, "0x2a", 42},
    Accepted{{"HexZeroUpperX"}, "0X2A", 42},
    Accepted{{"HexMixedCaseDigits"}, "$aBcD", 0xABCD},
    Accepted{{"HexNegative"}, "-0x2a", -42},
    Accepted{{"HexPlus"}, "+$2A", 42},
    Accepted{{"HexSpacesThenSign"}, "  -x2a", -42},
    Accepted{{"HexEightDigitsMax"}, "$7FFFFFFF", 2147483647},
    Accepted{{"HexTopBit"}, "$80000000", INT32_MIN},
    Accepted{{"HexTopBitNegated"}, "-$80000000", INT32_MIN},
    Accepted{{"HexAllOnes"}, "$FFFFFFFF", -1},
    Accepted{{"HexAllOnesNegated"}, "-$FFFFFFFF", 1},
    Accepted{{"HexLeadingZeros"}, "0x00000000000FFFFFFFF", -1},
    Accepted{{"HexZero"}, "$0", 0},
    Accepted{{"HexA"}, "$A", 10}),
    RowName);

struct Rejected : TTableRow {
    std::string text;
};

class StrToIntRejects : public testing::TestWithParam<Rejected> {};

TEST_P(StrToIntRejects, RaisesConvertError)
{
    EXPECT_THROW(StrToInt(GetParam().text), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRejects, testing::Values(
    Rejected{{"Empty"}, ""},
    Rejected{{"SpacesOnly"}, "   "},
    Rejected{{"PlusAlone"}, "+"},
    Rejected{{"MinusAlone"}, "-"},
    Rejected{{"DollarAlone"}, "$"},
    Rejected{{"XAlone"}, "x"},
    Rejected{{"ZeroXAlone"}, "0x"},
    Rejected{{"SignThenPrefixAlone"}, "-0X"},
    Rejected{{"SpaceAfterSign"}, "- 5"},
    Rejected{{"TwoSigns"}, "+-5"},
    Rejected{{"TrailingSpace"}, "5 "},
    Rejected{{"Point"}, "5.0"},
    Rejected{{"Exponent"}, "5e3"},
    Rejected{{"LetterAfterDigits"}, "12a"},
    Rejected{{"TabBefore"}, "\t5"},
    Rejected{{"LineBreakBefore"}, "\n5"},
    Rejected{{"NoBreakSpaceBefore"}, "\xC2\xA0" "5"},
    Rejected{{"ArabicIndicDigit"}, "\xD9\xA3"},
    Rejected{{"FullwidthDigit"}, "\xEF\xBC\x93"},
    Rejected{{"EmbeddedNul"}, std::string("1\0" "2", 3)},
    Rejected{{"DecimalAboveMax"}, "2147483648"},
    Rejected{{"DecimalBelowMin"}, "-2147483649"},
    Rejected{{"ElevenDigits"}, "10000000000"},
    Rejected{{"HexNineDigits"}, "$100000000"},
    Rejected{{"HexNineDigitsNegated"}, "-0x123456789"},
    Rejected{{"HexDigitInDecimal"}, "1F"},
    Rejected{{"HexPrefixTwice"}, "0x0x1"},
    Rejected{{"SignAfterPrefix"}, "$-1"},
    Rejected{{"ZeroThenDollar"}, "0$1"}),
    RowName);

struct Message : TTableRow {
    std::string text;
    std::string message;
};

class StrToIntMessage : public testing::TestWithParam<Message> {};

TEST_P(StrToIntMessage, NamesTheWholeText)
{
    try {
        StrToInt(GetParam().text);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
        EXPECT_EQ(std::string(error.what()), GetParam().message.substr(0, GetParam().message.find('\0')));
        // The text stands after the opening apostrophe, whole, as the one thing the message quotes.
        EXPECT_EQ(error.Arguments(), (std::vector<TArgumentSpan>{{1, GetParam().text.size()}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntMessage, testing::Values(
    Message{{"Letters"}, "12a", "'12a' is not a valid integer value"},
    Message{{"Empty"}, "", "'' is not a valid integer value"},
    Message{{"LeadingSpaces"}, "  x", "'  x' is not a valid integer value"},
    Message{{"EmbeddedNul"}, std::string("1\0" "2", 3), std::string("'1\0" "2'", 5) + " is not a valid integer value"},
    Message{{"InvalidUtf8"}, "\xFF\xFE", "'\xFF\xFE' is not a valid integer value"},
    Message{{"RightToLeftOverride"}, "\u202E3", "'\u202E3' is not a valid integer value"},
    Message{{"LooksLikeAFormat"}, "%s%%", "'%s%%' is not a valid integer value"}),
    RowName);

} // namespace
