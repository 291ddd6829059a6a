#pragma once

#include <cstdint>
#include <string_view>

// Converts the whole text to a signed 32-bit number: leading spaces, an optional sign,
// then decimal digits or a hexadecimal numeral ("$", "x", "X", "0x" or "0X" before it).
// Any other text raises EConvertError naming the text as it was given.
std::int32_t StrToInt(std::string_view text);
