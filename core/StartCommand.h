#pragma once

#include "TStrings.h"

#include <cstdint>
#include <string_view>

// The largest number whose table is built: 5000! has 16,326 digits and the whole table
// is about 38 MB of text, which a text area still takes in a fraction of a second.
inline constexpr std::int32_t MaxTableNumber = 5000;

// Replaces the lines with "k!=k factorial" for k from 1 to the number in the text.
// A text that is not a number raises EConvertError and a number above MaxTableNumber
// raises ENumberTooLarge, and a table the lines have no room for raises ENotEnoughMemory;
// each leaves the lines as they were.
void RunStartCommand(std::string_view text, TStrings& lines);
