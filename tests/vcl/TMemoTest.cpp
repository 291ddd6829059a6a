#include "TMemo.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TStrings& lines)
{
    std::vector<std::string> result;
    for (int i = 0; i < lines.Count(); ++i) result.push_back(lines[i]);
    return result;
}

using Lines = std::vector<std::string>;

class TMemoFixture : public testing::Test {
protected:
    void SetUp() override
    {
        FMemo.Widget()->resize(200, 300);
        FMemo.Widget()->show();
        FMemo.Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FMemo.Widget()));
        FMemo.Widget()->setFocus();
    }

    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(FMemo.Widget()); }

    void Press(const Lines& table)
    {
        TStrings& lines = FMemo.Lines();
        lines.BeginUpdate();
        lines.Clear();
        for (const std::string& line : table) lines.Add(line);
        lines.EndUpdate();
    }

    TMemo FMemo{nullptr};
};

TEST_F(TMemoFixture, LinesAreWhatTheTextAreaShows)
{
    TStrings& lines = FMemo.Lines();
    EXPECT_EQ(lines.Count(), 0);
    lines.Add("1!=1");
    lines.Add("");
    lines.Add("Число");
    EXPECT_EQ(Editor().toPlainText().toStdString(), "1!=1\n\nЧисло");
    EXPECT_EQ(LinesOf(lines), (Lines{"1!=1", "", "Число"}));
    EXPECT_THROW(lines[3], std::out_of_range);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_TRUE(Editor().toPlainText().isEmpty());
}

TEST_F(TMemoFixture, TypedTextShowsInTheLinesAndEnterBreaksTheLine)
{
    QTest::keyClicks(FMemo.Widget(), "ab");
    QTest::keyClick(FMemo.Widget(), Qt::Key_Return);
    QTest::keyClicks(FMemo.Widget(), "c");
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"ab", "c"}));
}

TEST_F(TMemoFixture, AnUpdateCannotBeUndoneButLaterTypingCan)
{
    QTest::keyClicks(FMemo.Widget(), "typed");
    Press({"1!=1", "2!=2"});
    QTest::keyClick(FMemo.Widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2"}));

    Editor().moveCursor(QTextCursor::End);
    QTest::keyClicks(FMemo.Widget(), "x");
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2x"}));
    QTest::keyClick(FMemo.Widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2"}));
}

TEST_F(TMemoFixture, WrapsLongLinesAtItsWidthWithoutScrollBars)
{
    Press({"300!=" + std::string(600, '7')});
    EXPECT_EQ(Editor().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Editor().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(FMemo.Lines().Count(), 1);
    EXPECT_GT(Editor().document()->firstBlock().layout()->lineCount(), 5);
}

} // namespace
