#pragma once

#include <string>
#include <string_view>

// What text means on the platform: where a path's folder ends, and lower case by its
// Unicode rules (UTF-8 in and out).
extern const std::string_view PathSeparators;
std::string LowerCase(std::string_view text);
