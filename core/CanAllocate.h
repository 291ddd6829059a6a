#pragma once

#include <cstddef>
#include <cstdint>

// Whether a block of this many bytes can be had now: maps it and unmaps it at once, touching
// none of its pages. Where memory may run out, this is asked before anything is changed, since
// an allocation failing inside Qt's GUI code cannot be caught soundly.
bool CanAllocate(std::size_t bytes) noexcept;

// The same for a size worked out in 64-bit arithmetic, as the room checks work theirs out: a
// size below 0, or beyond what size_t holds (where it has 32 bits), is never to be had.
bool CanAllocateSize(std::int64_t bytes) noexcept;
