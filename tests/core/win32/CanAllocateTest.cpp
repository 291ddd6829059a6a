#include "CanAllocate.h"

#include <windows.h>

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Windows sets no limit a test can lower: the bound is the process's own address space, 4 GB
// for a 32-bit program (large-address aware, under 64-bit Windows) and terabytes for a 64-bit one.
std::uint64_t FreeAddressSpace()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status.ullAvailVirtual;
}

TEST(CanAllocate, SaysNoToMoreThanTheAddressSpaceHolds)
{
    EXPECT_TRUE(CanAllocate(1 << 10));
    EXPECT_TRUE(CanAllocate(1 << 20));
    EXPECT_TRUE(CanAllocate(std::size_t{256} << 20));
    EXPECT_FALSE(CanAllocate(std::numeric_limits<std::size_t>::max()));
    EXPECT_FALSE(CanAllocate(static_cast<std::size_t>(FreeAddressSpace()) + (1 << 20)));
}

// Sixty-four blocks of 256 MB are more than a 32-bit process has: each must be given back.
TEST(CanAllocate, GivesTheBlockBack)
{
    const std::uint64_t before = FreeAddressSpace();
    for (int time = 0; time < 64; ++time) ASSERT_TRUE(CanAllocate(std::size_t{256} << 20)) << "time " << time;
    EXPECT_NEAR(static_cast<double>(FreeAddressSpace()), static_cast<double>(before), 1 << 20);
}

} // namespace
