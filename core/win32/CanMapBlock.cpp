#include "CanMapBlock.h"

// The memory functions alone, not the whole of the Windows API.
#include <windef.h>
#include <memoryapi.h>

bool CanMapBlock(std::size_t bytes) noexcept
{
    // Reserved and committed, so that both the address space and the commit limit (memory and
    // page file) must have the room, as the heap's own large blocks need.
    void* const block = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (block == nullptr) return false;
    VirtualFree(block, 0, MEM_RELEASE);
    return true;
}
