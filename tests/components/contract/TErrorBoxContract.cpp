// The error box on every platform, through the application as a failed handler shows it: the
// message as it is, titled by the application, and copied whole by Ctrl+C in the ruled layout.
#include "TDriver.h"
#include "TTestForm.h"

#include "EConvertError.h"
#include "TApplication.h"
#include "TableRow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TBoxRow : TTableRow {
    const char* error;
    const char* message;
};

class TErrorBoxContract : public testing::TestWithParam<TBoxRow> {};

TEST_P(TErrorBoxContract, ShowsTheMessageAsItIsAndCopiesItWhole)
{
    const TDriver::TBoxSeen seen = TDriver::ShowErrorBox(EConvertError(GetParam().error));
    const std::string rule = "---------------------------" + std::string(TDriver::BoxLineBreak);
    const std::string title = Application->Title();
    EXPECT_EQ(seen.Title, title);
    EXPECT_EQ(seen.Shown, GetParam().message);
    EXPECT_EQ(seen.Copied, rule + title + std::string(TDriver::BoxLineBreak) + rule + GetParam().message +
                               std::string(TDriver::BoxLineBreak) + rule + std::string(TDriver::BoxButtonLine) +
                               std::string(TDriver::BoxLineBreak) + rule);
}

INSTANTIATE_TEST_SUITE_P(Messages, TErrorBoxContract, testing::Values(
    TBoxRow{{"Plain"}, "'x' is not a valid integer value", "'x' is not a valid integer value."},
    TBoxRow{{"EmptyEntry"}, "'' is not a valid integer value", "'' is not a valid integer value."},
    TBoxRow{{"Cyrillic"}, "'Число' is not a valid integer value", "'Число' is not a valid integer value."},
    // The directional controls and the ampersand as typed: isolating them is for drawing alone.
    TBoxRow{{"HostileEntry"}, "'\u202E&x\u2069\u202C' is not a valid integer value",
            "'\u202E&x\u2069\u202C' is not a valid integer value."},
    TBoxRow{{"Markup"}, "'<b>x</b>&amp;' is not a valid integer value", "'<b>x</b>&amp;' is not a valid integer value."}),
    RowName);

// The box belongs to the active form; after OK the form is active again, the focus on the
// control that had it.
TEST(TErrorBoxContractOverAForm, GivesTheFocusBackToTheControlThatHadIt)
{
    TTestForm form;
    ASSERT_TRUE(TDriver::ShowActive(form));
    TDriver::Focus(*form.Start);
    const TDriver::TBoxSeen seen = TDriver::ShowErrorBox(EConvertError("'x' is not a valid integer value"));
    EXPECT_EQ(seen.Shown, "'x' is not a valid integer value.");
    ASSERT_TRUE(TDriver::BecomesActive(form));
    EXPECT_EQ(TDriver::Focused(), form.Start->Widget());
}

} // namespace
