// The check box on every platform: the user's changes run OnClick, the program's do not.
#include "TCheckBoxForm.h"
#include "TDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TCheckBoxContract, TheUsersChangeRunsOnClickAfterItAndTheProgramsDoesNot)
{
    TCheckBoxForm form(nullptr);
    EXPECT_EQ(form.Exact->Caption(), "Точно");
    EXPECT_TRUE(form.Exact->Checked());
    EXPECT_TRUE(form.Seen.empty()) << "the form's own setting is no click";
    ASSERT_TRUE(TDriver::ShowActive(form));
    form.Exact->SetChecked(false);
    EXPECT_FALSE(form.Exact->Checked());
    EXPECT_TRUE(form.Seen.empty()) << "a change by the program is no click";

    TDriver::Click(*form.Exact);
    EXPECT_TRUE(form.Exact->Checked());
    TDriver::Focus(*form.Exact);
    TDriver::Press(TDriver::TKey::Space);
    EXPECT_FALSE(form.Exact->Checked());
    EXPECT_EQ(form.Seen, (std::vector<bool>{true, false}));

    form.Exact->SetChecked(true);
    EXPECT_TRUE(form.Exact->Checked());
    EXPECT_EQ(form.Seen.size(), 2u) << "a change by the program is no click";
}

// Tab goes from the entry box to the box, its label passed over.
TEST(TCheckBoxContract, TabReachesItInItsTabOrder)
{
    TCheckBoxForm form(nullptr);
    ASSERT_TRUE(TDriver::ShowActive(form));
    TDriver::Focus(*form.Entry);
    TDriver::Press(TDriver::TKey::Tab);
    EXPECT_EQ(TDriver::Focused(), form.Exact->Widget());
}

} // namespace
