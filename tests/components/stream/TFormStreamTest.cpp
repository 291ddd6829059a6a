/*
 * Checks the binary form stream from both sides: WriteFormStream against a layout spelled out byte
 * by byte, ReadFormStream against damaged input, and the two against each other by a round trip.
 * The sample stream is made from text by the parser, so those tests depend on it too. The limits
 * on names, strings and nesting are tried on the writer as well as the reader, since a stream the
 * writer accepts must be readable.
 */
#include "EFormError.h"
#include "FormStreamFormat.h"
#include "FormStreamReading.h"
#include "FormStreamWriting.h"
#include "TFormTextParser.h"

#include "ExceptionMessage.h"
#include "TableRow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// Holds an integer, strings beyond ASCII, a set, identifiers, a boolean and a string list with an
// empty line, so the round trip and the truncations pass through all of these.
const char* const SampleForm =
    "object Form1: TForm1\n"
    "  Left = 331\n"
    "  Caption = 'Факториал'\n"
    "  BorderIcons = [biSystemMenu, biMinimize]\n"
    "  Color = clBtnFace\n"
    "  object Button1: TButton\n"
    "    Caption = 'Пуск'\n"
    "    ParentFont = True\n"
    "    OnClick = Button1Click\n"
    "  end\n"
    "  object Memo1: TMemo\n"
    "    Lines.Strings = ('Memo1' '')\n"
    "  end\n"
    "end\n";

std::string SampleStream()
{
    return WriteFormStream(TFormTextParser(SampleForm, "Sample.form").Parse());
}

TEST(TFormStream, LaysOutObjectsAsTheFormatSays)
{
    // After the signature, names carry a one-byte length. Left has tag 1 and four bytes, lowest
    // first: -2 is FE FF FF FF. A zero ends a property list and another ends the children, so the
    // edit closes with two and the form with a third. Literals are split after \x05 because the F
    // or E that follows would be read as a hex digit.
    TFormObject form{"TForm1", "Form1", {{"Left", std::int32_t{-2}, {}}}, {{"TEdit", "Edit1", {}, {}, {}}}, {}};
    const std::string expected = std::string("TPF0") +
        "\x06TForm1\x05" "Form1" "\x04Left\x01\xFE\xFF\xFF\xFF" + '\0' +
        "\x05TEdit\x05" "Edit1" + '\0' + '\0' + '\0';
    EXPECT_EQ(WriteFormStream(form), expected);
}

TEST(TFormStream, ReadsBackWhatWasWritten)
{
    const std::string bytes = SampleStream();
    const TFormObject form = ReadFormStream(bytes);
    // Writing the form again and comparing bytes covers all of its content; the checks below then
    // pin two values directly.
    EXPECT_EQ(WriteFormStream(form), bytes);
    ASSERT_EQ(form.Children.size(), 2u);
    EXPECT_EQ(form.Children[0].Properties[0].Value, TFormValue(std::string("Пуск")));
    EXPECT_EQ(form.Children[1].Properties[0].Value, TFormValue(TFormStrings{{"Memo1", ""}}));
}

TEST(TFormStream, RefusesEveryTruncation)
{
    const std::string bytes = SampleStream();
    // The full length is left out, being the valid stream. Even one byte less must fail, as the
    // last zero is what closes the form.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ReadFormStream(bytes.substr(0, length)), EFormError) << "length " << length;
}

struct Corrupt : TTableRow {
    // A std::string and not a pointer, because the bytes may contain zeros.
    std::string bytes;
    const char* message;
};

class TFormStreamRejects : public testing::TestWithParam<Corrupt> {};

TEST_P(TFormStreamRejects, SayingWhatAndWhere)
{
    EXPECT_THAT(MessageOf<EFormError>([] { ReadFormStream(GetParam().bytes); }), HasSubstr(GetParam().message));
}

std::string Object(const std::string& properties)
{
    // Signature, class and name take 4 + 6 + 2 bytes, so properties start at offset 12. After
    // "\x04Left" the tag is therefore at 17, as the UnknownTag row expects. The two zeros end the
    // properties and the children.
    return std::string("TPF0\x05TForm\x01" "F") + properties + '\0' + '\0';
}

// For text that is not UTF-8 the offset is that of the first bad byte: Caption's name ends at 19,
// its tag is at 20, its length at 21 to 24, the letter a at 25 and the bad byte at 26. The s
// suffix keeps zeros inside a literal, which would otherwise end at the first one.
INSTANTIATE_TEST_SUITE_P(Streams, TFormStreamRejects, testing::Values(
    Corrupt{{"NoSignature"}, "TPF1\x05TForm\x01" "F", "offset 0: not a form stream"},
    Corrupt{{"Empty"}, "", "signature TPF0 is missing"},
    Corrupt{{"NoClassName"}, std::string("TPF0") + '\0', "offset 5: expected a class name"},
    Corrupt{{"UnknownTag"}, Object("\x04Left\x09"), "offset 17: unknown value tag 9"},
    Corrupt{{"NullTagAsValue"}, Object(std::string("\x04Left") + '\0'), "unknown value tag 0"},
    Corrupt{{"HugeString"}, Object("\x07" "Caption\x02\xFF\xFF\xFF\x7F"), "string too long"},
    Corrupt{{"ListOfIntegers"}, Object("\x05Lines\x07\x01\x00\x00\x00\x00"), "a string list holds only strings"},
    Corrupt{{"TrailingBytes"}, Object("") + "x", "bytes after the end of the form"},
    // What the text parser refuses: at run time Qt would show U+FFFD.
    Corrupt{{"StringNotUtf8"}, Object("\x07" "Caption\x02\x03\x00\x00\x00" "a\xCF\xF3"s), "offset 26: string not UTF-8"},
    Corrupt{{"StringCutInASequence"}, Object("\x07" "Caption\x02\x02\x00\x00\x00" "a\xD0"s), "offset 26: string not UTF-8"},
    Corrupt{{"ListLineNotUtf8"}, Object("\x05Lines\x07\x02\x01\x00\x00\x00\xED\x00"s), "offset 24: string not UTF-8"}),
    RowName);

// What the writer refuses is what the reader could not read back.
TEST(TFormStream, WritesNothingTheReaderWouldRefuse)
{
    const auto refused = [](const TFormObject& form) {
        return MessageOf<EFormError>([&form] { WriteFormStream(form); });
    };
    EXPECT_THAT(refused({"", "F", {}, {}, {}}), HasSubstr("must have 1 to 255 bytes"));
    EXPECT_THAT(refused({"TForm", std::string(256, 'F'), {}, {}, {}}), HasSubstr("must have 1 to 255 bytes"));
    EXPECT_THAT(refused({"TForm", "F", {{"Font.Style", TFormSet{{""}}, {}}}, {}, {}}), HasSubstr("must have 1 to 255 bytes"));
    const std::string huge(FormStream::MaxStringLength + 1, 'x');
    EXPECT_THAT(refused({"TForm", "F", {{"Caption", huge, {}}}, {}, {}}), HasSubstr("string longer than a form may hold"));
    EXPECT_EQ(refused({"TForm", "F", {{"Caption", "\xCF\xF3"s, {}}}, {}, {}}), "string not UTF-8");
    EXPECT_EQ(refused({"TForm", "F", {{"Lines.Strings", TFormStrings{{"a", "\xFF"}}, {}}}, {}, {}}), "string not UTF-8");
    // A long name is quoted by its first 32 characters, so a message stays short whatever the
    // input.
    EXPECT_EQ(refused({"TForm", std::string(1000, 'F'), {}, {}, {}}),
              "name '" + std::string(32, 'F') + "…' must have 1 to 255 bytes");

    TFormObject root{"TForm", "F", {}, {}, {}};
    TFormObject* innermost = &root;
    for (int depth = 2; depth <= FormStream::MaxDepth; ++depth) {
        innermost->Children.push_back({"TEdit", "E", {}, {}, {}});
        innermost = &innermost->Children.back();
    }
    EXPECT_EQ(ReadFormStream(WriteFormStream(root)).Children.size(), 1u) << "as deep as the reader takes";
    // The chain now has 33 levels. The pointer is still good, since nothing was added to the lists
    // that hold its ancestors.
    innermost->Children.push_back({"TEdit", "Deepest", {}, {}, {}});
    EXPECT_EQ(refused(root), "Deepest: objects nested deeper than 32");
}

TEST(TFormStream, RefusesNestingTooDeep)
{
    // Put together by hand, as the writer refuses this depth. The loop opens 33 objects with empty
    // property lists and the zeros after it close all 33, so depth is the one thing wrong.
    std::string bytes = "TPF0";
    for (int depth = 0; depth <= FormStream::MaxDepth; ++depth) bytes += std::string("\x05TEdit\x01" "E") + '\0';
    bytes += std::string(static_cast<std::size_t>(FormStream::MaxDepth) + 1, '\0');
    EXPECT_THROW(ReadFormStream(bytes), EFormError);
}

} // namespace
