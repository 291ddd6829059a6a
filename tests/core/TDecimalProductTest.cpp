#include "TDecimalProduct.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Decimal(const TDecimalProduct& product)
{
    std::string text;
    product.AppendTo(text);
    return text;
}

TEST(TDecimalProduct, WritesInnerLimbsWithTheirLeadingZeros)
{
    EXPECT_EQ(Decimal(TDecimalProduct(0)), "0");
    EXPECT_EQ(Decimal(TDecimalProduct(999'999'999)), "999999999");
    EXPECT_EQ(Decimal(TDecimalProduct(1'000'000'000)), "1000000000");
    EXPECT_EQ(Decimal(TDecimalProduct(1'000'000'001)), "1000000001");
    EXPECT_EQ(Decimal(TDecimalProduct(18'446'744'073'709'551'615u)), "18446744073709551615");
}

TEST(TDecimalProduct, MultipliesAcrossLimbs)
{
    TDecimalProduct product(18'446'744'073'709'551'615u);
    product.MultiplyBy(4'294'967'295u);
    EXPECT_EQ(Decimal(product), "79228162495817593515539431425");
    product.MultiplyBy(0);
    EXPECT_EQ(Decimal(product), "0");
}

// Every limb below the top one goes through the fixed-point digit writer.
TEST(TDecimalProduct, WritesEveryKindOfLimbLikeToString)
{
    for (std::uint64_t limb = 0; limb < 1'000'000'000; limb += 9'973) {
        const std::uint64_t value = 1'000'000'000 + limb;
        ASSERT_EQ(Decimal(TDecimalProduct(value)), std::to_string(value));
    }
    const std::uint64_t edges[] = {1, 9, 10, 99'999'999, 100'000'000, 999'999'999};
    for (std::uint64_t limb : edges)
        EXPECT_EQ(Decimal(TDecimalProduct(7'000'000'000 + limb)), std::to_string(7'000'000'000 + limb));
}

} // namespace
