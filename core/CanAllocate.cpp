#include "CanAllocate.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

// Below glibc's smallest threshold for mapping a block of its own (128 KiB), malloc takes a
// block from its heap, which costs a fraction of a system call and moves nothing.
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
    // Mapped and unmapped as malloc does a large block, counted against the same limits, but
    // without going through malloc, whose heap would keep pages and move its thresholds after
    // a large block given back.
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return false;
    munmap(block, bytes);
    return true;
}
