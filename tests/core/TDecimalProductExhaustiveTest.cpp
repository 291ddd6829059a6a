// Every one of the 10^9 limbs through the digit writer: slow, so run apart from the quick set.
#include "TDecimalProduct.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::uint64_t LimbsPerShard = 100'000'000;

// Shard s holds the limbs s * 10^8 ... (s + 1) * 10^8 - 1, each written below a leading 1.
class TDecimalProductAllLimbs : public testing::TestWithParam<int> {};

TEST_P(TDecimalProductAllLimbs, WritesEachLikeCounting)
{
    const std::uint64_t first = static_cast<std::uint64_t>(GetParam()) * LimbsPerShard;
    // The expected text counts on by itself, digit by digit, sharing nothing with the writer.
    std::string expected = "1" + std::string(1, static_cast<char>('0' + GetParam())) + std::string(8, '0');
    std::string written;
    for (std::uint64_t limb = first; limb < first + LimbsPerShard; ++limb) {
        written.clear();
        TDecimalProduct(1'000'000'000 + limb).AppendTo(written);
        if (written != expected) {
            ADD_FAILURE() << "limb " << limb << ": wrote " << written << ", expected " << expected;
            return;
        }
        for (std::size_t digit = expected.size() - 1; digit > 0 && ++expected[digit] > '9'; --digit)
            expected[digit] = '0';
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, TDecimalProductAllLimbs, testing::Range(0, 10));

} // namespace
