#include "TStringList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

TEST(TStringList, AddsInOrderAndClears)
{
    TStringList lines;
    lines.Add("one");
    lines.Add(std::string("t\0o", 3));
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], std::string("t\0o", 3));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

TEST(TStringList, KeepsATextWithLineBreaksAsOneLine)
{
    TStringList lines;
    lines.Add("a\r\nb\nc");
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines[0], "a\r\nb\nc");
}

TEST(TStringList, RefusesAnIndexOutsideTheList)
{
    TStringList lines;
    lines.Add("one");
    EXPECT_THROW(lines[1], std::out_of_range);
    EXPECT_THROW(lines[-1], std::out_of_range);
}

// Sizes whose low 32 bits are small or nothing: where size_t has 32 bits they must not pass
// for those.
TEST(TStringList, HasNoRoomBeyondTheAddressSpace)
{
    const TStringList lines;
    EXPECT_TRUE(lines.HasRoomFor(30, 1000));
    EXPECT_FALSE(lines.HasRoomFor(0, (std::int64_t{1} << 62) + 1000));
    EXPECT_FALSE(lines.HasRoomFor(std::int64_t{1} << 40, 0));
}

} // namespace
