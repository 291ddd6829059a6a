#include "TTestForm.h"
#include "Win32TestWindows.h"

#include "EConvertError.h"
#include "Resources.h"
#include "TApplication.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TWin32Dispatch : public testing::Test {
protected:
    void SetUp() override
    {
        Application->SetErrorDisplay([this](const std::string& title, const std::string& text) {
            Shown.push_back(title + ": " + text);
        });
    }
    void TearDown() override { Application->SetErrorDisplay(nullptr); }

    std::vector<std::string> Shown;
};

} // namespace

// What a click's handler throws goes to the error display from inside the window procedure,
// and nothing leaves it: the click returns, and the next one runs.
TEST_F(TWin32Dispatch, AHandlersExceptionGoesToTheErrorDisplay)
{
    TTestForm form;
    int runs = 0;
    form.Start->SetOnClick([&runs](TObject*) {
        if (++runs == 1) throw EConvertError("'x' is not a valid integer value");
        throw 42;
    });
    SendMessageW(form.Start->Widget(), BM_CLICK, 0, 0);
    SendMessageW(form.Start->Widget(), BM_CLICK, 0, 0);
    DeliverQueued();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Shown, (std::vector<std::string>{"components_win32_tests: 'x' is not a valid integer value.",
                                               "components_win32_tests: Неизвестная ошибка."}));
}

// The title is this executable's name (the rule itself is the contract's).
TEST(TWin32Application, TakesItsTitleFromTheExecutable)
{
    EXPECT_EQ(Application->Title(), "components_win32_tests");
}

// The program's resources by name: the form stream begins with its signature.
TEST(TWin32Resources, ReadsTheProgramsOwnResources)
{
    const std::optional<std::string> form = ProgramResource("TTESTFORM");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->substr(0, 4), "TPF0");
    EXPECT_EQ(ProgramResource("UNKNOWNERROR"), "Неизвестная ошибка");
    EXPECT_FALSE(ProgramResource("NOSUCHRESOURCE"));
    EXPECT_EQ(ResourceLocation("TFORM1"), "TFORM1");
}
