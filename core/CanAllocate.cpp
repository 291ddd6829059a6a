#include "CanAllocate.h"

#include <cstdlib>

bool CanAllocate(std::size_t bytes) noexcept
{
    // Through a volatile pointer: an optimiser may fold free(malloc(n)) away, taking the
    // question with it.
    void* volatile block = std::malloc(bytes);
    const bool had = block != nullptr;
    std::free(block);
    return had;
}
