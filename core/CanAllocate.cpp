#include "CanAllocate.h"

#include <sys/mman.h>

bool CanAllocate(std::size_t bytes) noexcept
{
    // Mapped and unmapped as malloc does a large block, counted against the same limits, but
    // without touching malloc's heap: a block taken from the heap and given back would move its
    // thresholds and keep pages. A system call is not folded away by an optimiser either.
    void* const block = mmap(nullptr, bytes == 0 ? 1 : bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return false;
    munmap(block, bytes == 0 ? 1 : bytes);
    return true;
}
