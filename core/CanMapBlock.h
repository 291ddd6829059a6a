#pragma once

#include <cstddef>

// Whether the system would map a block of this many bytes now, counted against the limits a
// large allocation meets: maps it and unmaps it at once, touching none of its pages. Each
// platform has its own (core/posix, core/win32).
bool CanMapBlock(std::size_t bytes) noexcept;
