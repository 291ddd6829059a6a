/*
 * Keeps each added text as a string of its own and hands out copies, so later changes leave them
 * alone.
 */
#include "TStringList.h"

#include <stdexcept>

void TStringList::Clear()
{
    FLines.clear();
}

void TStringList::Add(std::string_view line)
{
    FLines.emplace_back(line);
}

int TStringList::Count() const
{
    return static_cast<int>(FLines.size());
}

std::string TStringList::operator[](int index) const
{
    // The sign is tested before the cast to an unsigned index.
    if (index < 0 || index >= Count()) throw std::out_of_range("TStringList: line index out of range");
    return FLines[static_cast<std::size_t>(index)];
}
