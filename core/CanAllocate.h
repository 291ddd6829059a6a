#pragma once

#include <cstddef>

// Whether a block of this many bytes can be had now: maps it and unmaps it at once, touching
// none of its pages. Where memory may run out, this is asked before anything is changed, since
// an allocation failing inside Qt's GUI code cannot be caught soundly.
bool CanAllocate(std::size_t bytes) noexcept;
