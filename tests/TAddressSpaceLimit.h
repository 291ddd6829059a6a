#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FACTORIAL_ASAN_RESERVES_ADDRESS_SPACE
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FACTORIAL_ASAN_RESERVES_ADDRESS_SPACE
#endif

// Lets the process have only so many bytes of address space more than it has now, for as long
// as it lives, so that allocations fail for real, as under `prlimit --as`.
class TAddressSpaceLimit {
public:
    explicit TAddressSpaceLimit(std::int64_t moreBytes)
    {
        getrlimit(RLIMIT_AS, &FBefore);
        rlimit limited = FBefore;
        limited.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + moreBytes);
        setrlimit(RLIMIT_AS, &limited);
    }
    ~TAddressSpaceLimit() { setrlimit(RLIMIT_AS, &FBefore); }
    TAddressSpaceLimit(const TAddressSpaceLimit&) = delete;
    TAddressSpaceLimit& operator=(const TAddressSpaceLimit&) = delete;

    // AddressSanitizer reserves terabytes of address space for itself: no limit can be set there.
    static constexpr bool Possible()
    {
#ifdef FACTORIAL_ASAN_RESERVES_ADDRESS_SPACE
        return false;
#else
        return true;
#endif
    }

    static std::int64_t AddressSpaceBytes()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmSize:")) return std::stoll(line.substr(7)) * 1024;
        return 0;
    }

private:
    rlimit FBefore{};
};
