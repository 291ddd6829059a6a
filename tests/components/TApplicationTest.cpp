/*
 * Checks how the application object reports errors: the full stop it adds to a message, what
 * Dispatch does with an exception from a handler, and what happens when the display or the box's
 * window fails in the middle. The Dispatch tests swap the error display for a recorder on the
 * shared Application object, and TearDown clears it again. The test with a real box answers it
 * through a modal watch.
 */
#include "EConvertError.h"
#include "TApplication.h"

#include "ModalWatch.h"
#include "ShowActive.h"
#include "TErrorBox.h"
#include "TableRow.h"

#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>
#include <memory>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The base part holds the row's name, which RowName turns into the test's name; hence the inner
// braces in each row.
struct Case : TTableRow {
    std::string input;
    std::string expected;
};

class WithFullStop : public testing::TestWithParam<Case> {};

TEST_P(WithFullStop, EndsTheMessage)
{
    EXPECT_EQ(TApplication::WithFullStop(GetParam().input), GetParam().expected);
}

// An empty message stays empty. Otherwise a stop is added when the last character sorts after '.'
// (0x2E): '-' (0x2D) is left alone, '/' (0x2F) gets one. The Cyrillic row ends in the byte 0xB0,
// which is negative as a signed char and would wrongly sort before the stop.
INSTANTIATE_TEST_SUITE_P(Messages, WithFullStop, testing::Values(
    Case{{"Empty"}, "", ""},
    Case{{"Apostrophe"}, "'' is not a valid integer value", "'' is not a valid integer value."},
    Case{{"FullStop"}, "Done.", "Done."},
    Case{{"ExclamationSortsBefore"}, "Stop!", "Stop!"},
    Case{{"HyphenSortsBefore"}, "a-", "a-"},
    Case{{"SlashSortsAfter"}, "a/", "a/."},
    Case{{"Digit"}, "до 5000", "до 5000."},
    Case{{"Cyrillic"}, "Ошибка", "Ошибка."}),
    RowName);

// Nothing a handler throws gets through the boundary: it is noexcept, so an exception let out
// would end the test program, and the tests below see that each one caught is shown.
static_assert(noexcept(Application->Dispatch(std::declval<const TNotifyEvent&>(), nullptr)));

class Dispatch : public testing::Test {
protected:
    void SetUp() override
    {
        // The recorder holds a pointer to this fixture, so it must be taken off the shared
        // Application before the fixture goes.
        Application->SetErrorDisplay([this](const std::string& title, const std::string& text) {
            FTitle = title;
            FShown.push_back(text);
        });
    }
    void TearDown() override { Application->SetErrorDisplay({}); }

    void Run(const TNotifyEvent& handler) { Application->Dispatch(handler, nullptr); }

    std::string FTitle;
    std::vector<std::string> FShown;
};

TEST_F(Dispatch, ShowsWhatAHandlerThrowsAndLetsNothingThrough)
{
    Run([](TObject*) { throw EConvertError("'x' is not a valid integer value"); });
    Run([](TObject*) { throw std::runtime_error("broken"); });
    // An int carries no message, so the fixed text for an unknown error is expected, not one taken
    // from the exception.
    Run([](TObject*) { throw 42; });
    EXPECT_EQ(FShown, (std::vector<std::string>{"'x' is not a valid integer value.", "broken.", "Неизвестная ошибка."}));
    EXPECT_EQ(FTitle, Application->Title());
    EXPECT_EQ(FTitle, "components_tests");
}

TEST_F(Dispatch, ShowsNothingWhenTheHandlerSucceeds)
{
    TObject* seen = nullptr;
    TObject sender;
    Application->Dispatch([&seen](TObject* s) { seen = s; }, &sender);
    EXPECT_EQ(seen, &sender);
    EXPECT_TRUE(FShown.empty());
}

// An error display that fails itself must not end the program: the error goes to standard error.
TEST_F(Dispatch, FallsBackToStandardErrorWhenTheDisplayFails)
{
    // Replaces the recorder from SetUp with a display that throws for both kinds of error below;
    // the handler's own message must reach standard error, not "no box".
    Application->SetErrorDisplay([](const std::string&, const std::string&) { throw std::runtime_error("no box"); });
    testing::internal::CaptureStderr();
    Run([](TObject*) { throw EConvertError("'x' is not a valid integer value"); });
    Run([](TObject*) { throw 42; });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "components_tests: 'x' is not a valid integer value.\ncomponents_tests: Неизвестная ошибка.\n");
}

// The window the box belongs to may go while the box is up; the box goes with it, and the
// application goes on.
TEST(TApplication, SurvivesTheBoxsWindowGoingWhileTheBoxIsUp)
{
    // A plain pointer, because the callback below deletes the window while the box is up. The
    // QPointer turns null at that moment.
    auto* window = new QWidget;
    ASSERT_TRUE(ShowActive(*window));
    const QPointer<QWidget> owner = window;
    QPointer<TErrorBox> shown;
    const TModalWatch<TErrorBox> watch([&](TErrorBox& box) {
        shown = &box;
        EXPECT_EQ(box.parentWidget(), owner.data());
        delete owner.data();
    });
    Application->ShowException(EConvertError("'x' is not a valid integer value"));
    // Shows that a box did appear. Without this the null check on shown would pass even if no box
    // had ever been made.
    EXPECT_EQ(watch.Answered(), 1);
    EXPECT_TRUE(owner.isNull());
    EXPECT_TRUE(shown.isNull()) << "the box outlived its window";
}

TEST(TApplication, ShowsQtsOwnTextsInRussian)
{
    QLineEdit edit;
    // Qt leaves the menu to the caller to delete.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    EXPECT_TRUE(texts.join(' ').contains("Копировать")) << texts.join(' ').toStdString();
}

} // namespace
