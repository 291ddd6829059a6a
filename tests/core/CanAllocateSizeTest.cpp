#include "CanAllocate.h"

#include <cstddef>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

// A size worked out wrong (below 0) or beyond the address space's reach is no block at all,
// and a 32-bit size_t must not wrap it round to a small one.
TEST(CanAllocateSize, SaysNoToWhatNoBlockCanBe)
{
    EXPECT_TRUE(CanAllocateSize(1 << 20));
    EXPECT_FALSE(CanAllocateSize(-1));
    EXPECT_FALSE(CanAllocateSize(std::numeric_limits<std::int64_t>::min()));
    EXPECT_FALSE(CanAllocateSize(std::numeric_limits<std::int64_t>::max()));
    // Wrapped to 32 bits, this would be 1 MiB.
    if constexpr (sizeof(std::size_t) == 4) {
        EXPECT_FALSE(CanAllocateSize((std::int64_t{1} << 32) + (1 << 20)));
    }
}

} // namespace
