#include "PeakMemory.h"

#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in bytes (the kernel gives kB).
std::int64_t StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = field + ":";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix)) return std::stoll(line.substr(prefix.size())) * 1024;
    return 0;
}

} // namespace

void TPeakMemory::ResetPeak()
{
    // Writing 5 to clear_refs sets the peak back to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
    FBaseline = ResidentBytes();
}

std::int64_t TPeakMemory::ResidentBytes()
{
    return StatusBytes("VmRSS");
}

std::int64_t TPeakMemory::PeakGrowthBytes() const
{
    return StatusBytes("VmHWM") - FBaseline;
}
