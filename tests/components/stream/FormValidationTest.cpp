/*
 * Feeds small form descriptions to ValidateForm and checks which ones it accepts and what it says
 * of the rest. Most cases go through Validate, which wraps a few body lines in a form header,
 * parses the text and validates the result against FormSchema. The refusals stand in a table whose
 * messages are compared whole, position included. Two tests call ValidateForm directly, because
 * they need a tree no text could give or another form class.
 */
#include "EFormError.h"
#include "FormClasses.h"
#include "FormStreamFormat.h"
#include "FormValidation.h"
#include "TFormTextParser.h"

#include "ExceptionMessage.h"
#include "TableRow.h"

#include <gtest/gtest.h>

namespace {

void Validate(std::string_view body)
{
    const std::string text = "object Form1: TForm1\n" + std::string(body) + "end\n";
    ValidateForm(TFormTextParser(text, "Form.form").Parse(), FormSchema, "TForm1", {"Button1Click"}, "Form.form");
}

TEST(FormValidation, AcceptsAFormOfKnownClassesPropertiesAndHandlers)
{
    EXPECT_NO_THROW(Validate(
        "  ClientWidth = 342\n  BorderStyle = bsSingle\n  Font.Charset = DEFAULT_CHARSET\n"
        "  object Button1: TButton\n    TabOrder = 1\n    OnClick = Button1Click\n  end\n"
        "  object Label1: TLabel\n    Font.Style = [fsBold]\n  end\n"));
}

// Both ends belong to the range: -32768 and 32767 for a position, 0 and 32767 for a size, -1000
// and 1000 for a font's height. The rejecting rows below step outside them.
TEST(FormValidation, AcceptsIntegersAtTheEndsOfTheirRanges)
{
    EXPECT_NO_THROW(Validate(
        "  Left = -32768\n  Top = 32767\n  Width = 0\n  Height = 32767\n  Font.Height = -1000\n"
        "  object Edit1: TEdit\n    Font.Height = 1000\n    TabOrder = 0\n  end\n"));
}

// The inner braces of a row fill the TTableRow base, and the two strings after them fill these
// fields.
struct Invalid : TTableRow {
    const char* body;
    const char* message;
};

class FormValidationRejects : public testing::TestWithParam<Invalid> {};

TEST_P(FormValidationRejects, AtTheOffendingPlace)
{
    EXPECT_EQ(MessageOf<EFormError>([] { Validate(GetParam().body); }), GetParam().message);
}

// The position is that of the offending item, not of its owner: a second Left is reported at 3:3
// and a control inside a label at the control's own 3:5. The form's own name counts among those
// already taken.
INSTANTIATE_TEST_SUITE_P(Forms, FormValidationRejects, testing::Values(
    Invalid{{"UnknownClass"}, "  object X: TGrid\n  end\n", "Form.form:2:3: X: unknown control class 'TGrid'"},
    Invalid{{"NestedForm"}, "  object X: TForm\n  end\n", "Form.form:2:3: X: unknown control class 'TForm'"},
    Invalid{{"UnknownProperty"}, "  Colour = clRed\n", "Form.form:2:3: Form1: TForm1 has no property 'Colour'"},
    Invalid{{"PropertyOfAnotherClass"}, "  object E: TEdit\n    Caption = 'x'\n  end\n", "Form.form:3:5: E: TEdit has no property 'Caption'"},
    Invalid{{"WrongKind"}, "  Left = 'x'\n", "Form.form:2:3: Form1: property 'Left' takes an integer"},
    Invalid{{"UnknownEnumValue"}, "  BorderStyle = bsToolWindow\n", "Form.form:2:3: Form1: 'bsToolWindow' is not a value of BorderStyle"},
    Invalid{{"UnknownSetMember"}, "  BorderIcons = [biHelp]\n", "Form.form:2:3: Form1: 'biHelp' is not a member of BorderIcons"},
    Invalid{{"UnknownHandler"}, "  object B: TButton\n    OnClick = Button2Click\n  end\n", "Form.form:3:5: B: TForm1 has no handler 'Button2Click'"},
    Invalid{{"DuplicateName"}, "  object Form1: TEdit\n  end\n", "Form.form:2:3: Form1: a second object named 'Form1'"},
    Invalid{{"PropertyTwice"}, "  Left = 1\n  Left = 2\n", "Form.form:3:3: Form1: property 'Left' set twice"},
    Invalid{{"LabelHoldingAControl"}, "  object L: TLabel\n    object E: TEdit\n    end\n  end\n", "Form.form:3:5: E: a TLabel cannot hold other controls"},
    Invalid{{"LeftBeyondItsRange"}, "  Left = 32768\n", "Form.form:2:3: Form1: property 'Left' takes an integer from -32768 to 32767"},
    Invalid{{"NegativeWidth"}, "  object E: TEdit\n    Width = -1\n  end\n", "Form.form:3:5: E: property 'Width' takes an integer from 0 to 32767"},
    Invalid{{"LowestFontHeight"}, "  Font.Height = -2147483648\n", "Form.form:2:3: Form1: property 'Font.Height' takes an integer from -1000 to 1000"}),
    RowName);

// A description built in code can nest deeper than any text or stream: it is refused before
// anything recurses into it.
TEST(FormValidation, RefusesNestingDeeperThanTheReaderTakes)
{
    // The root is depth 1, so the loop ends by adding L33 at depth 33, one past the limit. These
    // objects carry no position, hence a message without line and column. L3 already sits in a
    // label, which may hold nothing, so the expected message also shows that depth is checked
    // first.
    TFormObject root{"TForm1", "Form1", {}, {}, {}};
    TFormObject* innermost = &root;
    for (int depth = 2; depth <= FormStream::MaxDepth + 1; ++depth) {
        innermost->Children.push_back({"TLabel", "L" + std::to_string(depth), {}, {}, {}});
        innermost = &innermost->Children.back();
    }
    EXPECT_EQ(MessageOf<EFormError>([&root] { ValidateForm(root, FormSchema, "TForm1", {}, "code"); }),
              "code: L33: objects nested deeper than 32");
}

TEST(FormValidation, ChecksTheFormsClass)
{
    const TFormObject form = TFormTextParser("object Form1: TForm2\nend\n", "Form.form").Parse();
    EXPECT_THROW(ValidateForm(form, FormSchema, "TForm1", {}, "Form.form"), EFormError);
}

} // namespace
