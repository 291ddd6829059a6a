#include "EConvertError.h"
#include "ENotEnoughMemory.h"
#include "ENumberTooLarge.h"
#include "StartCommand.h"
#include "TStringList.h"
#include "TTableSize.h"

#include "ExceptionMessage.h"
#include "LinesOf.h"
#include "TableRow.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> TableFor(std::string_view text)
{
    TStringList lines;
    lines.Add("Memo1");
    RunStartCommand(text, lines);
    return LinesOf(lines);
}

using Lines = std::vector<std::string>;

TEST(StartCommand, TabulatesFromOneToTheNumber)
{
    EXPECT_EQ(TableFor("1"), (Lines{"1!=1"}));
    EXPECT_EQ(TableFor("5"), (Lines{"1!=1", "2!=2", "3!=6", "4!=24", "5!=120"}));
    EXPECT_EQ(TableFor(" 3"), (Lines{"1!=1", "2!=2", "3!=6"}));
    EXPECT_EQ(TableFor("$A").size(), 10u);
}

TEST(StartCommand, ZeroAndNegativeNumbersLeaveNoLines)
{
    EXPECT_TRUE(TableFor("0").empty());
    EXPECT_TRUE(TableFor("-7").empty());
    EXPECT_TRUE(TableFor("-2147483648").empty());
}

TEST(StartCommand, FactorialsPastSixtyFourBitsAreExact)
{
    const Lines lines = TableFor("25");
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[19], "20!=2432902008176640000");
    EXPECT_EQ(lines[20], "21!=51090942171709440000");
    EXPECT_EQ(lines[21], "22!=1124000727777607680000");
    EXPECT_EQ(lines[24], "25!=15511210043330985984000000");
}

TEST(StartCommand, ThousandFactorialHasItsKnownDigits)
{
    const Lines lines = TableFor("1000");
    ASSERT_EQ(lines.size(), 1000u);
    const std::string prefix = "1000!=";
    ASSERT_EQ(lines.back().substr(0, prefix.size()), prefix);
    const std::string digits = lines.back().substr(prefix.size());
    EXPECT_EQ(digits.size(), 2568u);
    EXPECT_EQ(digits.substr(0, 12), "402387260077");
    EXPECT_EQ(digits.find_first_not_of('0', digits.size() - 249), std::string::npos) << "1000! ends in 249 zeros";
    EXPECT_NE(digits[digits.size() - 250], '0');
    const int digitSum = std::accumulate(digits.begin(), digits.end(), 0, [](int sum, char c) { return sum + (c - '0'); });
    EXPECT_EQ(digitSum, 10539);
}

TEST(StartCommand, EveryLineHasTheCounterAndItsFactorial)
{
    const Lines lines = TableFor("300");
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        const std::string prefix = std::to_string(k) + "!=";
        ASSERT_EQ(lines[k - 1].compare(0, prefix.size(), prefix), 0) << lines[k - 1];
        ASSERT_NE(lines[k - 1][prefix.size()], '0');
        ASSERT_EQ(lines[k - 1].find_first_not_of("0123456789", prefix.size()), std::string::npos);
    }
}

TEST(StartCommand, ASecondPressReplacesTheTable)
{
    TStringList lines;
    RunStartCommand("3", lines);
    RunStartCommand("3", lines);
    EXPECT_EQ(LinesOf(lines), (Lines{"1!=1", "2!=2", "3!=6"}));
}

TEST(StartCommand, AFailedPressKeepsTheTable)
{
    TStringList lines;
    lines.Add("Memo1");
    EXPECT_THROW(RunStartCommand("x", lines), EConvertError);
    EXPECT_EQ(LinesOf(lines), (Lines{"Memo1"}));

    RunStartCommand("2", lines);
    EXPECT_THROW(RunStartCommand("3 ", lines), EConvertError);
    EXPECT_THROW(RunStartCommand("5001", lines), ENumberTooLarge);
    EXPECT_THROW(RunStartCommand("2147483647", lines), ENumberTooLarge);
    EXPECT_EQ(LinesOf(lines), (Lines{"1!=1", "2!=2"}));
}

TEST(StartCommand, TheLargestTableIsBuilt)
{
    TStringList lines;
    RunStartCommand("5000", lines);
    ASSERT_EQ(lines.Count(), 5000);
    EXPECT_EQ(lines[4999].size(), std::string("5000!=").size() + 16326);
}

// Each line's number is the one before times its counter, multiplied here digit by digit
// rather than in limbs: the whole table, byte for byte, wherever the core is built.
TEST(StartCommand, TheLargestTableIsExactLineByLine)
{
    TStringList lines;
    RunStartCommand("5000", lines);
    ASSERT_EQ(lines.Count(), 5000);
    std::string factorial = "1";
    for (int k = 1; k <= 5000; ++k) {
        int carry = 0;
        for (auto digit = factorial.rbegin(); digit != factorial.rend(); ++digit) {
            const int product = (*digit - '0') * k + carry;
            *digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10) factorial.insert(factorial.begin(), static_cast<char>('0' + carry % 10));
        ASSERT_TRUE(lines[k - 1] == std::to_string(k) + "!=" + factorial) << "line " << k;
    }
}

TEST(StartCommand, TooLargeANumberIsRefusedInRussian)
{
    TStringList lines;
    EXPECT_EQ(MessageOf<ENumberTooLarge>([&lines] { RunStartCommand("5001", lines); }),
              "Число 5001 слишком велико: таблица строится не дальше 5000");
}

// Records how the command uses the lines, to show a press is one update; it can be told to
// refuse the n-th line, or to have no room.
class TRecordingStrings final : public TStrings {
public:
    bool HasRoomFor(std::int64_t lineCount, std::int64_t textBytes) const override
    {
        FCalls += "Room(" + std::to_string(lineCount) + "," + std::to_string(textBytes) + ") ";
        return FRoom;
    }
    void Clear() override { FCalls += "Clear "; }
    void Add(std::string_view) override
    {
        FCalls += "Add ";
        if (++FAdded == FFailingAdd) throw std::runtime_error("no room for the line");
    }
    int Count() const override { return 0; }
    std::string operator[](int) const override { return {}; }
    void BeginUpdate() override { FCalls += "Begin "; }
    void EndUpdate() override { FCalls += "End "; }

    mutable std::string FCalls;
    int FFailingAdd = 0;
    bool FRoom = true;

private:
    int FAdded = 0;
};

TEST(StartCommand, APressIsOneUpdateAndAFailureTouchesNothing)
{
    TRecordingStrings lines;
    RunStartCommand("2", lines);
    EXPECT_EQ(lines.FCalls, "Room(2,8) Begin Clear Add Add End ");

    lines.FCalls.clear();
    EXPECT_THROW(RunStartCommand("abc", lines), EConvertError);
    EXPECT_THROW(RunStartCommand("9999", lines), ENumberTooLarge);
    EXPECT_EQ(lines.FCalls, "");
}

TEST(StartCommand, TheUpdateEndsWhenALineCannotBeAdded)
{
    TRecordingStrings lines;
    lines.FFailingAdd = 2;
    EXPECT_THROW(RunStartCommand("3", lines), std::runtime_error);
    EXPECT_EQ(lines.FCalls, "Room(3,12) Begin Clear Add Add End ");
}

// Running out of memory halfway would leave neither table: the room is asked for first, for
// the whole table, and without it nothing is touched.
TEST(StartCommand, WithoutRoomForTheTableNothingIsTouchedAndTheMessageIsRussian)
{
    TRecordingStrings lines;
    lines.FRoom = false;
    EXPECT_EQ(MessageOf<ENotEnoughMemory>([&lines] { RunStartCommand("5000", lines); }),
              "Недостаточно памяти для таблицы до 5000");
    EXPECT_EQ(lines.FCalls, "Room(5000," + std::to_string(TTableSize::Of(5000).Bytes) + ") ");
}

struct SizeRow : TTableRow {
    std::int32_t number;
};

class TableSize : public testing::TestWithParam<SizeRow> {};

// The estimate is what the room is asked for: it must be the table's own size, to the byte.
TEST_P(TableSize, IsTheTablesOwn)
{
    TStringList lines;
    RunStartCommand(std::to_string(GetParam().number), lines);
    std::int64_t bytes = 0;
    for (int i = 0; i < lines.Count(); ++i) bytes += static_cast<std::int64_t>(lines[i].size());
    const TTableSize size = TTableSize::Of(GetParam().number);
    EXPECT_EQ(size.Lines, lines.Count());
    EXPECT_EQ(size.Bytes, bytes);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TableSize, testing::Values(
    SizeRow{{"Negative"}, -7},
    SizeRow{{"Zero"}, 0},
    SizeRow{{"One"}, 1},
    SizeRow{{"NineAndTen"}, 10},
    SizeRow{{"SixtyFourBitsAndPast"}, 21},
    SizeRow{{"Thousand"}, 1000},
    SizeRow{{"Largest"}, 5000}),
    RowName);

} // namespace
