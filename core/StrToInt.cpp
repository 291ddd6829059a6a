/*
 * Reads the text once from left to right with a single index: spaces, sign, prefix, then digits to
 * the very end, so trailing spaces are refused too. Both number forms are built unsigned and get
 * their sign last.
 */
#include "StrToInt.h"

#include "EConvertError.h"

#include <limits>

namespace {

[[noreturn]] void RaiseNotAnInteger(std::string_view text)
{
    // The format constructor is used so that the exception also records where the quoted text
    // stands.
    throw EConvertError("'%s' is not a valid integer value", {text});
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t at = 0;
    const std::size_t end = text.size();

    while (at < end && text[at] == ' ') ++at;

    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    bool hexadecimal = false;
    if (at < end && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        hexadecimal = true;
        at += 1;
    } else if (at + 1 < end && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        hexadecimal = true;
        at += 2;
    }

    // Refuses a text with no digits left, such as "", "-", "$" or "0x".
    if (at == end) RaiseNotAnInteger(text);

    if (hexadecimal) {
        // Eight hexadecimal digits make the 32-bit pattern; a ninth significant one is too many.
        std::uint32_t pattern = 0;
        for (; at < end; ++at) {
            const int digit = HexDigitValue(text[at]);
            // Tested before the shift, which would push a non-zero top digit out; leading zeros
            // keep the pattern small and so cost nothing.
            if (digit < 0 || pattern > 0x0FFF'FFFFu) RaiseNotAnInteger(text);
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        // Wraps modulo 2^32: "-$1" gives 0xFFFFFFFF, which is -1, as "$FFFFFFFF" is.
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    // The magnitude may reach 2^31 only when a "-" stands before it.
    const std::uint32_t limit =
        static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1u : 0u);
    // Splitting the limit lets the loop test before it multiplies. For 2147483647 the parts are
    // 214748364 and 7, so a last digit 8 passes only after "-".
    const std::uint32_t lastTens = limit / 10;
    const std::uint32_t lastDigit = limit % 10;
    std::uint32_t magnitude = 0;
    for (; at < end; ++at) {
        if (!IsDecimalDigit(text[at])) RaiseNotAnInteger(text);
        const auto digit = static_cast<std::uint32_t>(text[at] - '0');
        if (magnitude > lastTens || (magnitude == lastTens && digit > lastDigit)) RaiseNotAnInteger(text);
        magnitude = magnitude * 10 + digit;
    }
    // Negated while unsigned, since 2^31 has no positive 32-bit signed form.
    return negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
}
