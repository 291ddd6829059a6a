/*
 * Checks what TFormTextParser makes of a form's text: the tree of objects with typed values and
 * positions, and the exact message for text it refuses. Parse gives the tests one file name, which
 * the expected messages repeat. Accepted input is tried up to the limits on nesting, names,
 * strings and UTF-8 sequences, and the table of refusals takes up just beyond them. Those limits
 * come from the stream format, so that a parsed form can also be written.
 */
#include "EFormError.h"
#include "FormStreamFormat.h"
#include "TFormTextParser.h"

#include "ExceptionMessage.h"
#include "TableRow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The tests read the returned form after a text built in the call is gone, so the form must own
// its strings and not point into the text.
TFormObject Parse(std::string_view text)
{
    return TFormTextParser(text, "Form.form").Parse();
}

TEST(TFormTextParser, ReadsObjectsPropertiesAndEveryKindOfValue)
{
    // A doubled quote inside a string stands for one quote. False becomes a boolean, while
    // clBtnFace stays an identifier for later stages to resolve. The string list may run over
    // several lines, and its empty string is kept as a line.
    const TFormObject form = Parse(
        "object Form1: TForm1\n"
        "  Left = -331\n"
        "  Caption = 'Факториал ''x'''\n"
        "  Font.Style = [fsBold, fsItalic]\n"
        "  BorderIcons = []\n"
        "  Color = clBtnFace\n"
        "  ParentFont = False\n"
        "  object Memo1: TMemo\n"
        "    Lines.Strings = (\n"
        "      'Memo1'\n"
        "      '')\n"
        "  end\n"
        "end\n");
    EXPECT_EQ(form.Name, "Form1");
    EXPECT_EQ(form.ClassName, "TForm1");
    // The memo's Lines.Strings belongs to the child and is not counted here.
    ASSERT_EQ(form.Properties.size(), 6u);
    EXPECT_EQ(form.Properties[0].Value, TFormValue(std::int32_t{-331}));
    EXPECT_EQ(form.Properties[1].Value, TFormValue(std::string("Факториал 'x'")));
    EXPECT_EQ(form.Properties[2].Value, TFormValue(TFormSet{{"fsBold", "fsItalic"}}));
    EXPECT_EQ(form.Properties[3].Value, TFormValue(TFormSet{}));
    EXPECT_EQ(form.Properties[4].Value, TFormValue(TFormIdent{"clBtnFace"}));
    EXPECT_EQ(form.Properties[5].Value, TFormValue(false));
    EXPECT_EQ(form.Properties[2].Where.Line, 4);
    EXPECT_EQ(form.Properties[2].Where.Column, 3);
    ASSERT_EQ(form.Children.size(), 1u);
    EXPECT_EQ(form.Children[0].Properties[0].Value, TFormValue(TFormStrings{{"Memo1", ""}}));
}

TEST(TFormTextParser, RefusesNestingDeeperThanTheReaderTakes)
{
    std::string text;
    for (int depth = 1; depth <= 40; ++depth) text += "object L" + std::to_string(depth) + ": TLabel\n";
    for (int depth = 1; depth <= 40; ++depth) text += "end\n";
    EXPECT_EQ(MessageOf<EFormError>([&text] { Parse(text); }), "Form.form:33:1: objects nested deeper than 32");
    text.clear();
    // Exactly 32 levels must pass. The numbers are written out here and do not follow
    // FormStream::MaxDepth, so a change of that limit has to be made here too.
    for (int depth = 1; depth <= 32; ++depth) text += "object L" + std::to_string(depth) + ": TLabel\n";
    for (int depth = 1; depth <= 32; ++depth) text += "end\n";
    EXPECT_NO_THROW(Parse(text));
}

// A form of one object A: TForm whose second line is line.
std::string FormWith(const std::string& line)
{
    // With "  Caption = '" in front, the opening quote is in column 13 and the string's first
    // character in column 14, which is where many rows below expect the fault.
    return "object A: TForm\n" + line + "\nend\n";
}

// Every kind of UTF-8 sequence at its bounds, and names and strings as long as the stream
// takes, are read as they are.
TEST(TFormTextParser, ReadsWellFormedUtf8AndNamesAndStringsAsLongAsTheStreamTakes)
{
    // The last one-byte character, then the first and last of two bytes, the first of three, the
    // neighbours of the surrogate gap (ED 9F BF and EE 80 80), the last of three, and the first
    // and last of four, U+10FFFF. Tightening a bound by one breaks this test; loosening one is
    // caught by the Overlong, Surrogate and BeyondU10FFFF rows.
    const std::string bounds = "\x7F" "\xC2\x80" "\xDF\xBF" "\xE0\xA0\x80" "\xED\x9F\xBF" "\xEE\x80\x80"
                               "\xEF\xBF\xBF" "\xF0\x90\x80\x80" "\xF4\x8F\xBF\xBF";
    const std::string name(FormStream::MaxNameLength, 'N');
    // One short of the limit, because the text adds a doubled quote that counts as one byte. The
    // value is then exactly MaxStringLength, which shows that the limit applies to the decoded
    // string, not to its spelling.
    const std::string longest(FormStream::MaxStringLength - 1, 'x');
    const TFormObject form = Parse("object " + name + ": TForm\n"
                                   "  Caption = '" + bounds + "'\n"
                                   "  Text = '" + longest + "'''\n"
                                   "  Lines.Strings = ('" + bounds + "' '')\n"
                                   "end\n");
    EXPECT_EQ(form.Name, name);
    ASSERT_EQ(form.Properties.size(), 3u);
    EXPECT_EQ(form.Properties[0].Value, TFormValue(bounds));
    // The three quotes after the text were one quote in the value and the closing one.
    EXPECT_EQ(form.Properties[1].Value, TFormValue(longest + "'"));
    EXPECT_EQ(form.Properties[2].Value, TFormValue(TFormStrings{{bounds, ""}}));
}

// Both fields are std::string because some rows are put together at run time from the format's
// limits.
struct Malformed : TTableRow {
    std::string text;
    std::string message;
};

class TFormTextParserRejects : public testing::TestWithParam<Malformed> {};

TEST_P(TFormTextParserRejects, NamingFileLineAndColumn)
{
    // Compared whole, so rewording a message or moving its position means changing the rows.
    EXPECT_EQ(MessageOf<EFormError>([] { Parse(GetParam().text); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Texts, TFormTextParserRejects, testing::Values(
    Malformed{{"Empty"}, "", "Form.form:1:1: expected 'object'"},
    Malformed{{"NoClass"}, "object Form1\nend", "Form.form:2:1: expected ':' after the object's name"},
    Malformed{{"NoEquals"}, "object A: TForm\n  Left 5\nend", "Form.form:2:8: expected '=' after the property's name"},
    Malformed{{"NoValue"}, "object A: TForm\n  Left =\nend", "Form.form:3:1: expected a value"},
    Malformed{{"OpenString"}, "object A: TForm\n  Caption = 'Пуск\nend", "Form.form:2:13: string not closed on its line"},
    Malformed{{"StrayCharacter"}, "object A: TForm\n  Left = 5;\nend", "Form.form:2:11: unexpected character"},
    Malformed{{"HugeInteger"}, "object A: TForm\n  Left = 99999999999\nend", "Form.form:2:10: integer out of range"},
    Malformed{{"SetWithoutComma"}, "object A: TForm\n  Font.Style = [fsBold fsItalic]\nend", "Form.form:2:24: expected ',' or ']'"},
    Malformed{{"ListOfIdentifiers"}, "object A: TForm\n  Lines.Strings = (a)\nend", "Form.form:2:20: expected a string or ')'"},
    Malformed{{"NoEnd"}, "object A: TForm\n  Left = 5\n", "Form.form:3:1: expected a property, 'object' or 'end'"},
    Malformed{{"TextAfterEnd"}, "object A: TForm\nend\nend", "Form.form:3:1: text after the last 'end'"},
    Malformed{{"ColumnsCountCharacters"}, "object A: TForm\n  Caption = 'Пуск' 5\nend", "Form.form:2:20: expected a property, 'object' or 'end'"},
    Malformed{{"CodePage1251"}, FormWith("  Caption = '\xCF\xF3\xF1\xEA'"), "Form.form:2:14: byte 0xCF in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"AfterCharacters"}, FormWith("  Caption = 'Пу\xF1ск'"), "Form.form:2:16: byte 0xF1 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"StrayContinuation"}, FormWith("  Caption = 'a\x80'"), "Form.form:2:15: byte 0x80 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"OverlongTwoBytes"}, FormWith("  Caption = '\xC0\xAF'"), "Form.form:2:14: byte 0xC0 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"OverlongThreeBytes"}, FormWith("  Caption = '\xE0\x9F\xBF'"), "Form.form:2:14: byte 0xE0 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"OverlongFourBytes"}, FormWith("  Caption = '\xF0\x8F\xBF\xBF'"), "Form.form:2:14: byte 0xF0 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"Surrogate"}, FormWith("  Caption = '\xED\xA0\x80'"), "Form.form:2:14: byte 0xED in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"BeyondU10FFFF"}, FormWith("  Caption = '\xF4\x90\x80\x80'"), "Form.form:2:14: byte 0xF4 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"NoSuchLeadByte"}, FormWith("  Caption = '\xF5\x80\x80\x80'"), "Form.form:2:14: byte 0xF5 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"CutByTheQuote"}, FormWith("  Caption = '\xE2\x82'"), "Form.form:2:14: byte 0xE2 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"CutByTheLineEnd"}, FormWith("  Caption = '\xD0"), "Form.form:2:14: byte 0xD0 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"CutByTheEndOfText"}, "object A: TForm\n  Caption = 'ab\xD0", "Form.form:2:16: byte 0xD0 in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"InAListLine"}, FormWith("  Lines.Strings = ('ok' 'ab\xFF')"), "Form.form:2:28: byte 0xFF in a string is not UTF-8 (the form must be saved as UTF-8)"},
    Malformed{{"StringTooLong"}, FormWith("  Caption = '" + std::string(FormStream::MaxStringLength, 'x') + "'''"),
              "Form.form:2:13: string longer than 1048576 bytes"},
    Malformed{{"ObjectNameTooLong"}, "object " + std::string(FormStream::MaxNameLength + 1, 'N') + ": TForm\nend",
              "Form.form:1:8: name '" + std::string(32, 'N') + "…' longer than 255 bytes"},
    Malformed{{"LongValueEchoedInPart"}, FormWith("  Color = cl" + std::string(1000, 'x')),
              "Form.form:2:11: name 'cl" + std::string(30, 'x') + "…' longer than 255 bytes"}),
    RowName);

} // namespace
