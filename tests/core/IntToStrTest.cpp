#include "IntToStr.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(IntToStr, WritesPlainDigits)
{
    EXPECT_EQ(IntToStr(std::int32_t{0}), "0");
    EXPECT_EQ(IntToStr(std::int32_t{120}), "120");
    EXPECT_EQ(IntToStr(std::int32_t{-7}), "-7");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(IntToStr, AppendsToWhatTheBufferHolds)
{
    std::string buffer = "20!=";
    AppendIntToStr(buffer, 2432902008176640000);
    EXPECT_EQ(buffer, "20!=2432902008176640000");
}

} // namespace
