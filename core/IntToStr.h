#pragma once

#include <cstdint>
#include <string>

// Plain decimal digits, "-" before negative values, no leading zeros.
std::string IntToStr(std::int32_t value);
std::string IntToStr(std::int64_t value);

// The same form appended to a buffer that the caller reuses.
void AppendIntToStr(std::string& buffer, std::int64_t value);
