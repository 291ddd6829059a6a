#include "CanAllocate.h"

#include "CanMapBlock.h"

#include <cstdlib>
#include <utility>

namespace {

// Below this the C library takes a block from its heap, which costs a fraction of a system
// call and moves nothing: glibc maps a block of its own from 128 KiB, and VirtualAlloc hands
// out 64 KiB at a time.
constexpr std::size_t HeapBlock = 64 << 10;

} // namespace

bool CanAllocate(std::size_t bytes) noexcept
{
    if (bytes < HeapBlock) {
        // Through a volatile pointer: an optimiser may fold free(malloc(n)) away.
        void* volatile block = std::malloc(bytes);
        const bool had = block != nullptr;
        std::free(block);
        return had;
    }
    // Asked of the system without going through malloc, whose heap would keep pages and move
    // its thresholds after a large block given back.
    return CanMapBlock(bytes);
}

bool CanAllocateSize(std::int64_t bytes) noexcept
{
    return bytes >= 0 && std::in_range<std::size_t>(bytes) && CanAllocate(static_cast<std::size_t>(bytes));
}
