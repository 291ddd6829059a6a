#include "CanAllocate.h"

#include "TAddressSpaceLimit.h"

#include <gtest/gtest.h>

namespace {

// Under a real limit: a question folded away, or asked of a heap that already had the room,
// would say yes.
TEST(CanAllocate, SaysWhetherTheBlockCanBeHad)
{
    if (!TAddressSpaceLimit::Possible()) GTEST_SKIP() << "the sanitizer holds terabytes of address space";
    const TAddressSpaceLimit limit(64 << 20);
    EXPECT_TRUE(CanAllocate(1 << 20));
    EXPECT_TRUE(CanAllocate(32 << 20));
    EXPECT_FALSE(CanAllocate(std::size_t{256} << 20));
    EXPECT_TRUE(CanAllocate(32 << 20)) << "what was asked for was given back";
}

} // namespace
