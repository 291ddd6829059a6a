#pragma once

#include <cstddef>

// Where a message holds a text it was given rather than its own words, in bytes.
struct TArgumentSpan {
    std::size_t Start = 0;
    std::size_t Length = 0;

    friend bool operator==(const TArgumentSpan&, const TArgumentSpan&) = default;
};
