// A 32-bit program under 64-bit Windows: large-address aware, it has 4 GB of address space, and
// a press is refused or shown as that space allows, the half above 2 GB included.
#include "ENotEnoughMemory.h"
#include "StartCommand.h"
#include "TStringList.h"

#include "LinesOf.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::uintptr_t TwoGigabytes = std::uintptr_t{1} << 31;

bool UnderSixtyFourBitWindows()
{
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

// Reserves the address space the process has left, for as long as it lives, in blocks of 1 GB
// down to 1 MB: what is left free is in pieces of less than a megabyte, enough for the heap's
// small needs and for no table of thousands of lines. Nothing of it is committed.
class TAddressSpaceFill {
public:
    TAddressSpaceFill()
    {
        FBlocks.reserve(8192);
        for (std::size_t size = std::size_t{1} << 30; size >= (std::size_t{1} << 20);) {
            if (void* block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS)) FBlocks.push_back(block);
            else size /= 2;
        }
    }
    ~TAddressSpaceFill() { ReleaseFrom(0); }
    TAddressSpaceFill(const TAddressSpaceFill&) = delete;
    TAddressSpaceFill& operator=(const TAddressSpaceFill&) = delete;

    // Gives back the blocks that start at ADDRESS or above.
    void ReleaseFrom(std::uintptr_t address)
    {
        std::erase_if(FBlocks, [address](void* block) {
            if (reinterpret_cast<std::uintptr_t>(block) < address) return false;
            VirtualFree(block, 0, MEM_RELEASE);
            return true;
        });
    }

private:
    std::vector<void*> FBlocks;
};

TEST(LargeAddressSpace, IsFourGigabytes)
{
    if (!UnderSixtyFourBitWindows()) GTEST_SKIP() << "32-bit Windows gives a 32-bit program 2 GB";
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    EXPECT_GT(status.ullTotalVirtual, std::uint64_t{3} << 30);
}

TEST(LargeAddressSpace, APressIsRefusedOrShownAsTheSpaceAllows)
{
    if (!UnderSixtyFourBitWindows()) GTEST_SKIP() << "32-bit Windows gives a 32-bit program 2 GB";
    TStringList lines;
    lines.Add("kept");
    TAddressSpaceFill fill;
    EXPECT_THROW(RunStartCommand("5000", lines), ENotEnoughMemory);
    EXPECT_EQ(LinesOf(lines), std::vector<std::string>{"kept"});
    // Only the space above 2 GB is free now, which a program that is not large-address aware
    // does not have.
    fill.ReleaseFrom(TwoGigabytes);
    RunStartCommand("5000", lines);
    ASSERT_EQ(lines.Count(), 5000);
    EXPECT_EQ(lines[4999].substr(0, 6), "5000!=");
}

} // namespace
