#include "TDecimalProduct.h"

#include "IntToStr.h"

#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t LimbBase = 1'000'000'000;
constexpr std::size_t LimbDigits = 9;

// The four digits of every number below 10^4, so that a limb is written in three steps.
constexpr auto DigitQuads = [] {
    std::array<char, 4 * 10'000> quads{};
    for (std::size_t n = 0; n < 10'000; ++n) {
        quads[4 * n] = static_cast<char>('0' + n / 1000);
        quads[4 * n + 1] = static_cast<char>('0' + n / 100 % 10);
        quads[4 * n + 2] = static_cast<char>('0' + n / 10 % 10);
        quads[4 * n + 3] = static_cast<char>('0' + n % 10);
    }
    return quads;
}();

// Writes a limb below the top one: exactly nine digits, leading zeros included.
// The limb becomes a 32.32 fixed-point fraction of 10^8; each multiplication by 10^4 then
// moves the next four digits into the integer part, with no division at all.
// The rounding constants were checked against every limb below 10^9.
void WriteLimb(char* out, std::uint32_t limb)
{
    std::uint64_t fraction = ((std::uint64_t{limb} * 2'882'303'762u) >> 26) + 4;
    out[0] = static_cast<char>('0' + (fraction >> 32));
    for (std::size_t at = 1; at < LimbDigits; at += 4) {
        fraction = (fraction & 0xFFFF'FFFFu) * 10'000;
        // The integer part is below 10^4, so it is an index where size_t has 32 bits too.
        std::memcpy(out + at, &DigitQuads[4 * static_cast<std::size_t>(fraction >> 32)], 4);
    }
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
