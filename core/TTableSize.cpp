/*
 * Sums line lengths from logarithms, so no factorial is multiplied out; the cost is one step per
 * line.
 */
#include "TTableSize.h"

#include <cmath>
#include <numbers>

TTableSize TTableSize::Of(std::int32_t number)
{
    TTableSize size;
    std::int64_t counterDigits = 1;
    std::int64_t nextPowerOfTen = 10;
    for (std::int32_t k = 1; k <= number; ++k) {
        if (k == nextPowerOfTen) {
            ++counterDigits;
            nextPowerOfTen *= 10;
        }
        // k! has floor(log10 k!) + 1 digits, and log k! = lgamma(k + 1).
        const double log10Factorial = std::lgamma(static_cast<double>(k) + 1.0) / std::numbers::ln10;
        // The 2 is for "!=". For k = 5: 1 + 2 + 2 + 1 = 6 bytes, as in "5!=120".
        size.Bytes += counterDigits + 2 + static_cast<std::int64_t>(std::floor(log10Factorial)) + 1;
        ++size.Lines;
    }
    return size;
}
