#include "EFormError.h"
#include "TFormTextParser.h"

#include "ExceptionMessage.h"
#include "TableRow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TFormObject Parse(std::string_view text)
{
    return TFormTextParser(text, "Form.dfm").Parse();
}

TEST(TFormTextParser, ReadsObjectsPropertiesAndEveryKindOfValue)
{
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
    EXPECT_EQ(MessageOf<EFormError>([&text] { Parse(text); }), "Form.dfm:33:1: objects nested deeper than 32");
    text.clear();
    for (int depth = 1; depth <= 32; ++depth) text += "object L" + std::to_string(depth) + ": TLabel\n";
    for (int depth = 1; depth <= 32; ++depth) text += "end\n";
    EXPECT_NO_THROW(Parse(text));
}

struct Malformed : TTableRow {
    const char* text;
    const char* message;
};

class TFormTextParserRejects : public testing::TestWithParam<Malformed> {};

TEST_P(TFormTextParserRejects, NamingFileLineAndColumn)
{
    EXPECT_EQ(MessageOf<EFormError>([] { Parse(GetParam().text); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Texts, TFormTextParserRejects, testing::Values(
    Malformed{{"Empty"}, "", "Form.dfm:1:1: expected 'object'"},
    Malformed{{"NoClass"}, "object Form1\nend", "Form.dfm:2:1: expected ':' after the object's name"},
    Malformed{{"NoEquals"}, "object A: TForm\n  Left 5\nend", "Form.dfm:2:8: expected '=' after the property's name"},
    Malformed{{"NoValue"}, "object A: TForm\n  Left =\nend", "Form.dfm:3:1: expected a value"},
    Malformed{{"OpenString"}, "object A: TForm\n  Caption = 'Пуск\nend", "Form.dfm:2:13: string not closed on its line"},
    Malformed{{"StrayCharacter"}, "object A: TForm\n  Left = 5;\nend", "Form.dfm:2:11: unexpected character"},
    Malformed{{"HugeInteger"}, "object A: TForm\n  Left = 99999999999\nend", "Form.dfm:2:10: integer out of range"},
    Malformed{{"SetWithoutComma"}, "object A: TForm\n  Font.Style = [fsBold fsItalic]\nend", "Form.dfm:2:24: expected ',' or ']'"},
    Malformed{{"ListOfIdentifiers"}, "object A: TForm\n  Lines.Strings = (a)\nend", "Form.dfm:2:20: expected a string or ')'"},
    Malformed{{"NoEnd"}, "object A: TForm\n  Left = 5\n", "Form.dfm:3:1: expected a property, 'object' or 'end'"},
    Malformed{{"TextAfterEnd"}, "object A: TForm\nend\nend", "Form.dfm:3:1: text after the last 'end'"},
    Malformed{{"ColumnsCountCharacters"}, "object A: TForm\n  Caption = 'Пуск' 5\nend", "Form.dfm:2:20: expected a property, 'object' or 'end'"}),
    RowName);

} // namespace
