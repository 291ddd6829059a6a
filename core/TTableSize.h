#pragma once

#include <cstdint>

// How large the table of a number is, known before it is built: its lines, and the bytes of
// their text without line breaks.
struct TTableSize {
    // Estimated from the log-gamma function, to within a few bytes of the table itself;
    // empty for 0 and negative numbers.
    static TTableSize Of(std::int32_t number);

    std::int64_t Lines = 0;
    std::int64_t Bytes = 0;
};
