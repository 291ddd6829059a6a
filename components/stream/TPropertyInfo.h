#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

// The kinds of value a published property takes. A Component names another object of the
// same form; it is checked once the whole form has been read, and resolved once every object
// exists.
enum class TPropertyKind { Integer, String, Boolean, Enum, Set, Strings, Event, Component };

// One property a class publishes to its form description.
struct TPropertyInfo {
    std::string_view Name;
    TPropertyKind Kind;
    // The members an Enum or a Set may take; for a Component, the properties the class of the
    // component it names must publish.
    std::span<const std::string_view> Values = {};
    // The range an Integer takes.
    std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::int32_t Max = std::numeric_limits<std::int32_t>::max();
};
