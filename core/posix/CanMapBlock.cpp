#include "CanMapBlock.h"

#include <sys/mman.h>

bool CanMapBlock(std::size_t bytes) noexcept
{
    // Mapped as malloc maps a large block, so counted against the same limits.
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return false;
    munmap(block, bytes);
    return true;
}
