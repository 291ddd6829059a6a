/*
 * Drives a shown, focused button with mouse and keys and checks when its OnClick handler runs,
 * with which sender, and where an exception from it ends up. The fixture's handler counts clicks
 * and keeps the sender; two tests put their own handler in its place.
 */
#include "EConvertError.h"
#include "TApplication.h"
#include "TButton.h"

#include "ShowActive.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TButtonFixture : public testing::Test {
protected:
    void SetUp() override
    {
        FButton.SetOnClick([this](TObject* sender) {
            ++FClicks;
            FSender = sender;
        });
        // Key events need an active window, so a window that does not become active fails the test
        // here, before its body.
        ASSERT_TRUE(ShowActive(*FButton.Widget()));
        FButton.Widget()->setFocus();
    }

    TButton FButton{nullptr};
    int FClicks = 0;
    TObject* FSender = nullptr;
};

TEST_F(TButtonFixture, AClickRunsTheHandlerWithTheButtonAsSender)
{
    QTest::mouseClick(FButton.Widget(), Qt::LeftButton);
    EXPECT_EQ(FClicks, 1);
    EXPECT_EQ(FSender, &FButton);
}

TEST_F(TButtonFixture, SpacePressesItEnterAndEscapeDoNot)
{
    QTest::keyClick(FButton.Widget(), Qt::Key_Return);
    QTest::keyClick(FButton.Widget(), Qt::Key_Enter);
    QTest::keyClick(FButton.Widget(), Qt::Key_Escape);
    EXPECT_EQ(FClicks, 0);
    // The same button and handler then react to Space, which shows that the zero above was not due
    // to a dead button.
    QTest::keyClick(FButton.Widget(), Qt::Key_Space);
    EXPECT_EQ(FClicks, 1);
}

TEST_F(TButtonFixture, AHandlersExceptionGoesToTheErrorDisplay)
{
    std::string shown;
    Application->SetErrorDisplay([&shown](const std::string&, const std::string& text) { shown = text; });
    FButton.SetOnClick([](TObject*) { throw EConvertError("'' is not a valid integer value"); });
    QTest::mouseClick(FButton.Widget(), Qt::LeftButton);
    // The display refers to the local string shown, so it is cleared before the test returns.
    Application->SetErrorDisplay({});
    EXPECT_EQ(shown, "'' is not a valid integer value.");
}

// Notes whether it went while the handler that holds it was still running.
struct TRunningToken {
    bool& Running;
    bool& GoneWhileRunning;
    ~TRunningToken() { GoneWhileRunning = GoneWhileRunning || Running; }
};

// A handler that replaces OnClick goes on running: the button runs a copy of it.
TEST_F(TButtonFixture, AHandlerMayReplaceOnClickWhileItRuns)
{
    bool running = false;
    bool goneWhileRunning = false;
    int replaced = 0;
    // The temporary copied into the shared token is destroyed at once, but running is still false,
    // so the flag stays false.
    auto token = std::make_shared<TRunningToken>(TRunningToken{running, goneWhileRunning});
    FButton.SetOnClick([this, &running, &replaced, token](TObject*) {
        running = true;
        // Replacing the handler destroys the stored one. If the button were running that one and
        // not a copy, the token would go here, while running is true.
        FButton.SetOnClick([&replaced](TObject*) { ++replaced; });
        running = false;
    });
    // From here only copies of the handler keep the token alive, so its destructor marks the end
    // of the last copy.
    token.reset();
    QTest::mouseClick(FButton.Widget(), Qt::LeftButton);
    EXPECT_FALSE(goneWhileRunning);
    QTest::mouseClick(FButton.Widget(), Qt::LeftButton);
    EXPECT_EQ(replaced, 1);
}

} // namespace
