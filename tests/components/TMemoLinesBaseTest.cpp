// The text area's bookkeeping that every platform shares, over a text area of the test's own.
#include "TMemoLinesBase.h"

#include "TableRow.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds its text as one string with LF between lines, and tells of each change of it as a
// platform's text area does: at once, or, during an update, once at its end. It notes when
// the base begins and ends an update and when it shows the end.
class TTextArea final : public TMemoLinesBase {
public:
    // An empty string here stands for two states, no lines and one empty line. The text area can't
    // tell them apart, so that knowledge has to come from the base.
    std::string Text;
    // Setting this changes only what HasTextArea answers. Text keeps its value, so a test can
    // still see whether a call touched it.
    bool Gone = false;
    std::vector<std::string> Log;

    // The user's editing: the text changes and the text area tells.
    void Edit(std::string text)
    {
        Text = std::move(text);
        // Told at once even during an update, unlike Change, which holds its own changes back
        // until the end.
        TextChanged();
    }

    // Reads through the base's Count and index operator, not from Split, so a test sees the lines
    // as a user of the base does.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Count(); ++i) lines.push_back((*this)[i]);
        return lines;
    }

private:
    bool HasTextArea() const override { return !Gone; }
    bool TextEmpty() const override { return Text.empty(); }
    // Never less than 1, since Split gives one empty line for an empty text.
    int TextLineCount() const override { return static_cast<int>(Split().size()); }
    std::optional<std::string> TextLine(int index) const override
    {
        const std::vector<std::string> lines = Split();
        // The cast turns a negative index into a huge one, so this one comparison refuses both
        // ends of the range.
        if (static_cast<std::size_t>(index) >= lines.size()) return std::nullopt;
        return lines[static_cast<std::size_t>(index)];
    }
    void ClearText() override { Change(""); }
    void AppendText(std::string_view line, bool afterBreak) override
    {
        // The break goes before the line, not after it. A first empty line therefore leaves Text
        // as "", and a second one, added after a break, makes it "\n", which Split reads as two
        // lines.
        Change(Text + (afterBreak ? "\n" : "") + std::string(line));
    }
    void UpdateBegun() override { Log.push_back("begun"); }
    void UpdateEnded() override
    {
        Log.push_back("ended");
        // The flag is cleared as it is read, so a later update that changes nothing tells of
        // nothing.
        if (std::exchange(FUntold, false)) TextChanged();
    }
    void ShowEnd() override { Log.push_back("end shown"); }

    void Change(std::string text)
    {
        Text = std::move(text);
        if (Updating()) FUntold = true;
        else TextChanged();
    }

    std::vector<std::string> Split() const
    {
        // Starts with one line and opens another at each LF, so "a\n" gives "a" and "".
        std::vector<std::string> lines(1);
        for (const char c : Text) {
            if (c == '\n') lines.emplace_back();
            else lines.back() += c;
        }
        return lines;
    }

    // True while a change made during an update has not been told of yet.
    bool FUntold = false;
};

// Runs the steps, separated by spaces: "add:TEXT" (an empty TEXT an empty line), "clear",
// "begin", "end", "edit:TEXT" (the user's), "gone" (the text area goes).
void RunSteps(TTextArea& area, const std::string& steps)
{
    std::istringstream words(steps);
    // Steps are split at white space, so a TEXT can't hold a space.
    for (std::string step; words >> step;) {
        const std::size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        // Only the first colon separates, and a verb without one gets an empty text. "add:" and
        // "add" thus do the same.
        const std::string text = colon == std::string::npos ? "" : step.substr(colon + 1);
        if (verb == "add") area.Add(text);
        else if (verb == "clear") area.Clear();
        else if (verb == "begin") area.BeginUpdate();
        else if (verb == "end") area.EndUpdate();
        else if (verb == "edit") area.Edit(text);
        else if (verb == "gone") area.Gone = true;
        else FAIL() << "no step " << step;
    }
}

// The base comes first in the braces of a row, which is why each name below has a pair of its own.
struct TCase : TTableRow {
    const char* Steps;
    std::vector<std::string> Lines;
    // Compared whole, so an extra, missing or misplaced entry fails the case.
    std::vector<std::string> Log;
};

class TMemoLinesBaseSteps : public testing::TestWithParam<TCase> {};

TEST_P(TMemoLinesBaseSteps, GiveTheseLinesAndShowTheEndWhenTheyShould)
{
    TTextArea area;
    // FAIL leaves only RunSteps, so after an unknown step the comparisons below still run.
    RunSteps(area, GetParam().Steps);
    EXPECT_EQ(area.Lines(), GetParam().Lines);
    EXPECT_EQ(area.Log, GetParam().Log);
}

using TLog = std::vector<std::string>;
const TLog Shown{"end shown"};
const TLog UpdateShown{"begun", "ended", "end shown"};
const TLog UpdateOnly{"begun", "ended"};

// An inner begin or end leaves no entry: "begin begin add:a end end" logs "begun" and "ended" once
// each. With "gone" the expected lines are empty though Text may still hold "a", because Count
// must be 0 without a text area.
INSTANTIATE_TEST_SUITE_P(Cases, TMemoLinesBaseSteps, testing::Values(
    TCase{{"LinesAddedAloneEachShowTheEnd"}, "add:1!=1 add:2!=2", {"1!=1", "2!=2"}, {"end shown", "end shown"}},
    TCase{{"AnEmptyLineAddedIsALine"}, "add:", {""}, Shown},
    TCase{{"AnEmptyLineThenAnotherAreTwo"}, "add: add:", {"", ""}, {"end shown", "end shown"}},
    TCase{{"AnEmptyLineThenALineAreTwo"}, "add: add:x", {"", "x"}, {"end shown", "end shown"}},
    TCase{{"TheUsersEditOfAnEmptyLineLeavesNoLines"}, "add: edit:", {}, Shown},
    TCase{{"ClearingAnEmptyLineLeavesNoLines"}, "add: clear", {}, Shown},
    TCase{{"AnUpdateShowsTheEndOnceAtItsEnd"}, "begin add:a add:b end", {"a", "b"}, UpdateShown},
    TCase{{"AnUpdatesOwnChangeIsNotTheUsers"}, "begin add: end", {""}, UpdateShown},
    TCase{{"NestedUpdatesAreOneAndShowTheEndAtTheOutermostEnd"}, "begin begin add:a end end", {"a"}, UpdateShown},
    TCase{{"AnUpdateThatOnlyClearsShowsNoEnd"}, "add:a begin clear end", {}, {"end shown", "begun", "ended"}},
    TCase{{"AnUpdateThatClearsAndAddsShowsTheEnd"}, "add:a begin clear add:b end", {"b"}, {"end shown", "begun", "ended", "end shown"}},
    TCase{{"AnEndWithoutABeginDoesNothing"}, "end begin add:a end", {"a"}, UpdateShown},
    TCase{{"AnUpdateShowsTheEndOnlyOfItsOwnLines"}, "begin add:a end begin end", {"a"}, {"begun", "ended", "end shown", "begun", "ended"}},
    TCase{{"TheUsersTypingIntoAnEmptyTextMakesALine"}, "edit:x", {"x"}, {}},
    TCase{{"TheUsersTextThenALineAddedAreTwo"}, "edit:x add:y", {"x", "y"}, Shown},
    TCase{{"AnUpdateWhoseTextAreaGoesShowsNothing"}, "begin add:a gone end", {}, UpdateOnly},
    TCase{{"AnUpdateOfATextAreaGoneChangesNothing"}, "gone begin clear end", {}, UpdateOnly}),
    RowName);

TEST(TMemoLinesBase, ATextAreaGoneIsEmptyAndRefusesNewLines)
{
    TTextArea area;
    area.Add("a");
    area.Gone = true;
    EXPECT_EQ(area.Count(), 0);
    EXPECT_THROW(area[0], std::out_of_range);
    EXPECT_THROW(area.Add("b"), std::logic_error);
    // Unlike Add, clearing must not throw here, and it must leave the text alone.
    area.Clear();
    EXPECT_EQ(area.Text, "a");
}

TEST(TMemoLinesBase, RefusesAnIndexOutsideItsLines)
{
    TTextArea area;
    // TextLine(0) would give an empty string here, so the refusal depends on the base counting no
    // lines.
    EXPECT_THROW(area[0], std::out_of_range);
    area.Add("a");
    area.Add("b");
    // The nearest indexes outside two lines, one on each side.
    for (const int index : {-1, 2}) EXPECT_THROW(area[index], std::out_of_range) << index;
    EXPECT_EQ(area[1], "b");
}

} // namespace
