// A property that names another component of the form: checked once the whole form is read.
#include "EFormError.h"
#include "FormClasses.h"
#include "FormValidation.h"
#include "TFormTextParser.h"

#include "ExceptionMessage.h"
#include "TableRow.h"

#include <gtest/gtest.h>

namespace {

void Validate(std::string_view body)
{
    const std::string text = "object Form1: TForm1\n" + std::string(body) + "end\n";
    ValidateForm(TFormTextParser(text, "Form.form").Parse(), FormSchema, "TForm1", {}, "Form.form");
}

// Edit1 stands before its label, Memo1 and Button1 after theirs. Looking names up while walking
// the form would refuse the last two.
TEST(TComponentReference, ALabelNamesAControlMadeBeforeOrAfterIt)
{
    EXPECT_NO_THROW(Validate(
        "  object Edit1: TEdit\n  end\n"
        "  object Label1: TLabel\n    FocusControl = Edit1\n  end\n"
        "  object Label2: TLabel\n    FocusControl = Memo1\n  end\n"
        "  object Label3: TLabel\n    FocusControl = Button1\n  end\n"
        "  object Memo1: TMemo\n  end\n"
        "  object Button1: TButton\n  end\n"));
}

struct Refused : TTableRow {
    const char* body;
    const char* message;
};

class TComponentReferenceRefuses : public testing::TestWithParam<Refused> {};

TEST_P(TComponentReferenceRefuses, AtTheReference)
{
    // The match is exact, so a row fixes the wording as well as the place.
    EXPECT_EQ(MessageOf<EFormError>([] { Validate(GetParam().body); }), GetParam().message);
}

// The place is the FocusControl line, 3:5, not the object's line. In ALabel the target M comes
// after L, so the name is found first and its class judged then. A quoted 'Edit1' is refused as
// the wrong kind of value although such a component exists. An edit could be a target, but has no
// FocusControl itself.
INSTANTIATE_TEST_SUITE_P(Forms, TComponentReferenceRefuses, testing::Values(
    Refused{{"NoSuchComponent"}, "  object L: TLabel\n    FocusControl = Edit9\n  end\n",
            "Form.form:3:5: L: 'Edit9' is not a component of the form"},
    Refused{{"TheForm"}, "  object L: TLabel\n    FocusControl = Form1\n  end\n",
            "Form.form:3:5: L: FocusControl cannot name 'Form1', a TForm1"},
    Refused{{"ALabel"}, "  object L: TLabel\n    FocusControl = M\n  end\n  object M: TLabel\n  end\n",
            "Form.form:3:5: L: FocusControl cannot name 'M', a TLabel"},
    Refused{{"Itself"}, "  object L: TLabel\n    FocusControl = L\n  end\n",
            "Form.form:3:5: L: FocusControl cannot name 'L', a TLabel"},
    Refused{{"AString"}, "  object L: TLabel\n    FocusControl = 'Edit1'\n  end\n  object Edit1: TEdit\n  end\n",
            "Form.form:3:5: L: property 'FocusControl' takes a component's name"},
    Refused{{"OnAnEdit"}, "  object E: TEdit\n    FocusControl = E\n  end\n",
            "Form.form:3:5: E: TEdit has no property 'FocusControl'"}),
    RowName);

// The first fault in the form is the one reported, wherever the references stand.
TEST(TComponentReference, AFaultAfterAReferenceIsStillFound)
{
    EXPECT_EQ(MessageOf<EFormError>([] {
                  Validate("  object L: TLabel\n    FocusControl = Edit9\n  end\n  object X: TGrid\n  end\n");
              }),
              "Form.form:5:3: X: unknown control class 'TGrid'");
}

} // namespace
