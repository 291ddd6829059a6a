#include "CanAllocate.h"

// The memory functions alone, not the whole of the Windows API.
#include <windef.h>
#include <memoryapi.h>

#include <cstdlib>

namespace {

// Below the allocation granularity of VirtualAlloc (64 KiB), the C runtime takes a block from
// its heap, which costs a fraction of a system call.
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
    // Reserved and committed, so that both the address space and the commit limit (memory and
    // page file) must have the room, as the heap's own large blocks need; no page is touched.
    void* const block = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (block == nullptr) return false;
    VirtualFree(block, 0, MEM_RELEASE);
    return true;
}
