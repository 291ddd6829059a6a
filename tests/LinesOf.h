#pragma once

#include "TStrings.h"

#include <string>
#include <vector>

// The lines of a list, to compare with the lines a test expects.
inline std::vector<std::string> LinesOf(const TStrings& lines)
{
    std::vector<std::string> result;
    for (int i = 0; i < lines.Count(); ++i) result.push_back(lines[i]);
    return result;
}
