/*
 * Keeps a table of colour identifiers and derives from it, at compile time, an array of the bare
 * names and a lookup by name, so a row added to the table reaches both.
 */
#pragma once

#include "TColorInfo.h"

#include <array>
#include <cstddef>
#include <string_view>

// The one list of colours a form may name; the identifiers a colour property takes come from it.
inline constexpr TColorInfo FormColors[] = {
    {"clBtnFace", TSystemColor::BtnFace, 0},
    {"clBtnText", TSystemColor::BtnText, 0},
    {"clWindow", TSystemColor::Window, 0},
    {"clWindowText", TSystemColor::WindowText, 0},
    {"clHighlight", TSystemColor::Highlight, 0},
    {"clHighlightText", TSystemColor::HighlightText, 0},
    {"clBlack", TSystemColor::None, 0x000000},
    {"clWhite", TSystemColor::None, 0xFFFFFF},
    {"clRed", TSystemColor::None, 0xFF0000},
    {"clGreen", TSystemColor::None, 0x008000},
    {"clBlue", TSystemColor::None, 0x0000FF},
    {"clGray", TSystemColor::None, 0x808080},
};

// Sized by the table and filled in its order, so both share an index: entry 6 is "clBlack" in
// each.
inline constexpr auto FormColorNames = [] {
    std::array<std::string_view, std::size(FormColors)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = FormColors[i].Name;
    return names;
}();

constexpr const TColorInfo* FindFormColor(std::string_view name)
{
    // The match is exact, case included: "clRed" is found, "clred" gives null.
    for (const TColorInfo& color : FormColors)
        if (color.Name == name) return &color;
    return nullptr;
}
