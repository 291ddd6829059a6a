// The form's keyboard on every platform: Tab in tab order, and what it selects on the way.
#include "TDriver.h"
#include "TTestForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TFormContract : public testing::Test {
protected:
    std::unique_ptr<TTestForm> Form = std::make_unique<TTestForm>();
};

TEST_F(TFormContract, TabFollowsTabOrderFromTheFirstControlAndPassesTheLabelsOver)
{
    ASSERT_TRUE(TDriver::ShowActive(*Form));
    EXPECT_EQ(TDriver::Focused(), Form->Entry->Widget());
    for (const TControl* next : {static_cast<const TControl*>(Form->Start), static_cast<const TControl*>(Form->Notes),
                                 static_cast<const TControl*>(Form->Entry), static_cast<const TControl*>(Form->Start)}) {
        TDriver::Press(TDriver::TKey::Tab);
        EXPECT_EQ(TDriver::Focused(), next->Widget());
    }
    // A Tab in the text area moves on rather than entering a tab.
    TDriver::Focus(*Form->Notes);
    TDriver::Press(TDriver::TKey::Tab);
    EXPECT_EQ(TDriver::Focused(), Form->Entry->Widget());
    EXPECT_EQ(Form->Notes->Lines()[0], "Notes");
    EXPECT_EQ(TDriver::ShownText(*Form->Notes).find('\t'), std::string::npos);
}

// Tab into the entry box selects its text on every platform, so that typing replaces it; Tab
// into the text area selects its text only where the platform's own edit control does.
TEST_F(TFormContract, TabIntoAnEditSelectsItsTextAsThePlatformDoes)
{
    ASSERT_TRUE(TDriver::ShowActive(*Form));
    Form->Entry->SetText("12");
    TDriver::Focus(*Form->Start);
    TDriver::Press(TDriver::TKey::Tab);
    ASSERT_EQ(TDriver::Focused(), Form->Notes->Widget());
    EXPECT_EQ(TDriver::SelectedText(*Form->Notes), TDriver::TabSelectsTextAreas ? TDriver::ShownText(*Form->Notes) : "");
    TDriver::Press(TDriver::TKey::Tab);
    ASSERT_EQ(TDriver::Focused(), Form->Entry->Widget());
    EXPECT_EQ(TDriver::SelectedText(*Form->Entry), "12");
    TDriver::Type("3");
    EXPECT_EQ(Form->Entry->Text(), "3");
}

// The button runs its handler on a click and on Space; Enter and Escape press no button,
// wherever the focus is, and close nothing.
TEST_F(TFormContract, TheButtonRunsOnAClickAndOnSpaceAndEnterOrEscapePressNothing)
{
    ASSERT_TRUE(TDriver::ShowActive(*Form));
    for (const TControl* control : {static_cast<const TControl*>(Form->Entry), static_cast<const TControl*>(Form->Notes),
                                    static_cast<const TControl*>(Form->Start)}) {
        TDriver::Focus(*control);
        TDriver::Press(TDriver::TKey::Escape);
        TDriver::Press(TDriver::TKey::Return);
    }
    EXPECT_EQ(Form->Clicks, 0);
    EXPECT_TRUE(TDriver::IsShown(*Form));
    TDriver::Click(*Form->Start);
    EXPECT_EQ(Form->Clicks, 1);
    TDriver::Focus(*Form->Start);
    TDriver::Press(TDriver::TKey::Space);
    EXPECT_EQ(Form->Clicks, 2);
}

struct TBadTextRow {
    const char* name;
    const char* text;
    const char* read;
};

// A byte that is not UTF-8 becomes U+FFFD on the way into a widget, on every platform.
TEST_F(TFormContract, TextThatIsNotUtf8ReadsBackWithReplacementCharacters)
{
    const TBadTextRow rows[] = {
        {"ByteNeverInUtf8", "a\xFF" "b", "a\uFFFD" "b"},
        {"LoneContinuation", "\x80" "x", "\uFFFD" "x"},
        {"CutAtTheEnd", "x\xD0", "x\uFFFD"},
        {"Valid", "Число", "Число"},
    };
    for (const TBadTextRow& row : rows) {
        Form->Entry->SetText(row.text);
        EXPECT_EQ(Form->Entry->Text(), row.read) << row.name;
        Form->EntryLabel->SetCaption(row.text);
        EXPECT_EQ(Form->EntryLabel->Caption(), row.read) << row.name;
        Form->Notes->Lines().Clear();
        Form->Notes->Lines().Add(row.text);
        EXPECT_EQ(Form->Notes->Lines()[0], row.read) << row.name;
    }
}

} // namespace
