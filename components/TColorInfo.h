#pragma once

#include <cstdint>
#include <string_view>

// The desktop palette's colours a form may name.
enum class TSystemColor { None, BtnFace, BtnText, Window, WindowText, Highlight, HighlightText };

// A colour a form may name: a system colour follows the desktop's palette, any other is the
// fixed red, green and blue it names (0xRRGGBB).
struct TColorInfo {
    std::string_view Name;
    TSystemColor System;
    std::uint32_t Rgb;
};
