/*
 * Both IntToStr forms end in AppendIntToStr, which formats on the stack and then appends.
 */
#include "IntToStr.h"

#include <charconv>
#include <limits>

void AppendIntToStr(std::string& buffer, std::int64_t value)
{
    // digits10 is 18, so this holds 20 characters: 19 digits and a sign, the longest value.
    char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    buffer.append(digits, result.ptr);
}

std::string IntToStr(std::int64_t value)
{
    std::string text;
    AppendIntToStr(text, value);
    return text;
}

std::string IntToStr(std::int32_t value)
{
    return IntToStr(std::int64_t{value});
}
