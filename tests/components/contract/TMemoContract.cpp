// The text area's lines, on every platform: what goes in is what the user sees and what the
// lines read back.
#include "TDriver.h"
#include "TTestForm.h"

#include "ENotEnoughMemory.h"
#include "StartCommand.h"

#include "LinesOf.h"
#include "TableRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

class TMemoContract : public testing::Test {
protected:
    TStrings& Lines() { return Form->Notes->Lines(); }

    // As a press fills the table: one update, cleared, then line by line.
    void Fill(const TLines& table, bool inUpdate = true)
    {
        std::optional<TUpdateScope> update;
        if (inUpdate) update.emplace(Lines());
        Lines().Clear();
        for (const std::string& line : table) Lines().Add(line);
    }

    static std::string Joined(const TLines& lines)
    {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? std::string(TDriver::LineBreak) : "") + lines[i];
        return text;
    }

    std::unique_ptr<TTestForm> Form = std::make_unique<TTestForm>();
};

TEST_F(TMemoContract, StartsWithTheFormsLines)
{
    EXPECT_EQ(LinesOf(Lines()), (TLines{"Notes", "second"}));
    EXPECT_EQ(TDriver::ShownText(*Form->Notes), Joined({"Notes", "second"}));
}

struct TFillRow : TTableRow {
    bool inUpdate;
    TLines added;
    // The lines read back, which the text area shows with the platform's break between them.
    TLines lines;
};

class TMemoFilled : public TMemoContract, public testing::WithParamInterface<TFillRow> {};

TEST_P(TMemoFilled, ShowsAndReadsBackItsLines)
{
    Fill(GetParam().added, GetParam().inUpdate);
    EXPECT_EQ(LinesOf(Lines()), GetParam().lines);
    EXPECT_EQ(Lines().Count(), static_cast<int>(GetParam().lines.size()));
    EXPECT_EQ(TDriver::ShownText(*Form->Notes), Joined(GetParam().lines));
    EXPECT_THROW(Lines()[Lines().Count()], std::out_of_range);
    EXPECT_THROW(Lines()[-1], std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Tables, TMemoFilled, testing::Values(
    TFillRow{{"Nothing"}, false, {}, {}},
    TFillRow{{"NothingInAnUpdate"}, true, {}, {}},
    TFillRow{{"TwoLines"}, false, {"1!=1", "Число"}, {"1!=1", "Число"}},
    TFillRow{{"TwoLinesInAnUpdate"}, true, {"1!=1", "Число"}, {"1!=1", "Число"}},
    TFillRow{{"OneEmptyLine"}, false, {""}, {""}},
    TFillRow{{"OneEmptyLineInAnUpdate"}, true, {""}, {""}},
    TFillRow{{"TwoEmptyLines"}, true, {"", ""}, {"", ""}},
    TFillRow{{"EmptyFirst"}, true, {"", "x"}, {"", "x"}},
    TFillRow{{"EmptyLast"}, false, {"x", ""}, {"x", ""}},
    TFillRow{{"EmptyBetween"}, true, {"x", "", "y"}, {"x", "", "y"}},
    TFillRow{{"BreaksInsideLines"}, false, {"one\ntwo", "three\r\nfour\rfive"}, {"one", "two", "three", "four", "five"}},
    TFillRow{{"BreaksInsideLinesInAnUpdate"}, true, {"one\ntwo", "three\r\nfour\rfive"}, {"one", "two", "three", "four", "five"}}),
    RowName);

struct TBreakRow : TTableRow {
    std::string text;
    TLines lines;
};

class TMemoLineBreaks : public TMemoContract, public testing::WithParamInterface<TBreakRow> {};

// Every break the library knows splits a line that is added after others.
TEST_P(TMemoLineBreaks, SplitTheAddedLine)
{
    Fill({"first"}, false);
    Lines().Add(GetParam().text);
    TLines expected{"first"};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(LinesOf(Lines()), expected);
    EXPECT_EQ(TDriver::ShownText(*Form->Notes), Joined(expected));
}

INSTANTIATE_TEST_SUITE_P(Breaks, TMemoLineBreaks, testing::Values(
    TBreakRow{{"LineFeed"}, "a\nb", {"a", "b"}},
    TBreakRow{{"CarriageReturnLineFeed"}, "a\r\nb", {"a", "b"}},
    TBreakRow{{"CarriageReturn"}, "a\rb", {"a", "b"}},
    TBreakRow{{"Trailing"}, "a\n", {"a", ""}},
    TBreakRow{{"Alone"}, "\r\n", {"", ""}},
    TBreakRow{{"Two"}, "a\n\nb", {"a", "", "b"}},
    TBreakRow{{"LineFeedThenCarriageReturn"}, "a\n\rb", {"a", "", "b"}}),
    RowName);

// What the user types shows in the lines, Enter breaking the line; the next fill discards it.
TEST_F(TMemoContract, TypedTextShowsInTheLinesAndEnterBreaksTheLine)
{
    ASSERT_TRUE(TDriver::ShowActive(*Form));
    Fill({});
    TDriver::Focus(*Form->Notes);
    TDriver::Type("ab");
    TDriver::Press(TDriver::TKey::Return);
    TDriver::Type("вг");
    EXPECT_EQ(LinesOf(Lines()), (TLines{"ab", "вг"}));
    Fill({"1!=1", "2!=2"});
    EXPECT_EQ(LinesOf(Lines()), (TLines{"1!=1", "2!=2"}));
}

// An empty line added is a line until the user edits the text; a text the user emptied holds none.
TEST_F(TMemoContract, TheUsersEditingDecidesWhetherAnEmptyTextHoldsALine)
{
    ASSERT_TRUE(TDriver::ShowActive(*Form));
    Fill({""});
    ASSERT_EQ(Lines().Count(), 1);
    TDriver::Focus(*Form->Notes);
    TDriver::Type("a");
    TDriver::Press(TDriver::TKey::Backspace);
    EXPECT_EQ(TDriver::ShownText(*Form->Notes), "");
    EXPECT_EQ(Lines().Count(), 0) << "the user emptied the text area";
    Lines().Add("");
    EXPECT_EQ(Lines().Count(), 1);
}

// The room a table needs is asked for before anything changes: what no memory could hold is
// refused everywhere; under a real limit, so is the table of 5000, and its press keeps the
// lines as they were, while a small table has the room.
TEST_F(TMemoContract, RefusesATableWithoutRoomForIt)
{
    EXPECT_FALSE(Lines().HasRoomFor(1'000'000, std::int64_t{1} << 50));
    EXPECT_TRUE(Lines().HasRoomFor(30, 1000));
    if (!TDriver::TMemoryLimit::Possible()) GTEST_SKIP() << "no limit of the address space can be set in this build";
    const TDriver::TMemoryLimit limit(32 << 20);
    EXPECT_FALSE(Lines().HasRoomFor(5000, 38'148'812));
    EXPECT_THROW(RunStartCommand("5000", Lines()), ENotEnoughMemory);
    EXPECT_EQ(LinesOf(Lines()), (TLines{"Notes", "second"}));
    EXPECT_TRUE(Lines().HasRoomFor(30, 1000));
}

} // namespace
