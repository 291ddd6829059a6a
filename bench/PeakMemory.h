#pragma once

#include <cstdint>

// The process's resident memory, for benchmarks: ResetPeak starts a new peak, and
// PeakGrowthBytes is how far the peak rose above the resident size at the reset.
class TPeakMemory {
public:
    void ResetPeak();
    std::int64_t PeakGrowthBytes() const;
    static std::int64_t ResidentBytes();

private:
    std::int64_t FBaseline = 0;
};
