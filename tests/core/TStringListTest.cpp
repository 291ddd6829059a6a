#include "TStringList.h"

#include <gtest/gtest.h>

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

} // namespace
