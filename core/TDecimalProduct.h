#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An exact non-negative product of any size, kept in decimal so that writing it out
// needs no division of the whole number.
class TDecimalProduct {
public:
    explicit TDecimalProduct(std::uint64_t value = 0);

    void MultiplyBy(std::uint32_t factor);
    // Appends the plain decimal digits, without leading zeros.
    void AppendTo(std::string& buffer) const;

private:
    // Limbs of nine decimal digits, least significant first; empty for zero.
    std::vector<std::uint32_t> FLimbs;
};
