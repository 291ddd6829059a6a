#include "TDecimalProduct.h"

#include "IntToStr.h"

namespace {

constexpr std::uint32_t LimbBase = 1'000'000'000;
constexpr std::size_t LimbDigits = 9;

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes a limb below the top one: exactly nine digits, leading zeros included.
void WriteLimb(char* out, std::uint32_t limb)
{
    for (std::size_t at = LimbDigits - 1; at > 0; at -= 2) {
        const std::uint32_t pair = limb % 100;
        limb /= 100;
        out[at - 1] = DigitPairs[2 * pair];
        out[at] = DigitPairs[2 * pair + 1];
    }
    out[0] = static_cast<char>('0' + limb);
}

} // namespace

TDecimalProduct::TDecimalProduct(std::uint64_t value)
{
    for (; value != 0; value /= LimbBase) FLimbs.push_back(static_cast<std::uint32_t>(value % LimbBase));
}

void TDecimalProduct::MultiplyBy(std::uint32_t factor)
{
    // A limb times a 32-bit factor plus the carry stays below 2^63.
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : FLimbs) {
        const std::uint64_t wide = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(wide % LimbBase);
        carry = wide / LimbBase;
    }
    for (; carry != 0; carry /= LimbBase) FLimbs.push_back(static_cast<std::uint32_t>(carry % LimbBase));
    if (factor == 0) FLimbs.clear();
}

void TDecimalProduct::AppendTo(std::string& buffer) const
{
    if (FLimbs.empty()) {
        buffer += '0';
        return;
    }
    AppendIntToStr(buffer, FLimbs.back());
    std::size_t at = buffer.size();
    buffer.resize(at + LimbDigits * (FLimbs.size() - 1));
    for (auto limb = FLimbs.rbegin() + 1; limb != FLimbs.rend(); ++limb, at += LimbDigits)
        WriteLimb(buffer.data() + at, *limb);
}
