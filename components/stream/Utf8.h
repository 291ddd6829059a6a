#pragma once

#include <cstddef>
#include <string_view>

// Form strings are UTF-8, and Qt would show any other bytes as U+FFFD: the text parser and
// the stream reader and writer refuse them alike.

// The length of the well-formed UTF-8 sequence that text starts with; 0 when it starts with
// none (a stray continuation byte, a cut-off or overlong sequence, a surrogate, a code point
// beyond U+10FFFF) or is empty.
std::size_t Utf8SequenceLength(std::string_view text);

// How many bytes at the start of text are well-formed UTF-8.
std::size_t Utf8ValidPrefix(std::string_view text);
