#pragma once

#include "TFormObject.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// What a form description may say: the component classes, their properties and the values
// each takes. The form compiler and the run-time reader both check a form against it.
// A Component names another object of the same form, of one of the classes in Values; it is
// checked once the whole form has been read, and resolved once every object exists.
enum class TPropertyKind { Integer, String, Boolean, Enum, Set, Strings, Event, Component };

struct TPropertyInfo {
    std::string_view Name;
    TPropertyKind Kind;
    std::vector<std::string_view> Values; // the members an Enum or a Set may take
    // The range an Integer takes: what the controls can place and size without overflow.
    std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::int32_t Max = std::numeric_limits<std::int32_t>::max();
};

struct TClassInfo {
    std::string_view Name;
    std::string_view Parent; // empty for the root class
    std::vector<TPropertyInfo> Properties;
    bool HoldsChildren = false; // whether objects of the class may hold other objects
};

const std::vector<TClassInfo>& AllClassInfo();
const TClassInfo* FindClassInfo(std::string_view className);
// Looks in the class and its ancestors.
const TPropertyInfo* FindPropertyInfo(const TClassInfo& info, std::string_view property);
bool InheritsFrom(const TClassInfo& info, std::string_view ancestor);

// A colour a form may name: a system colour follows the desktop's palette, any other is the
// fixed red, green and blue it names (0xRRGGBB).
enum class TSystemColor { None, BtnFace, BtnText, Window, WindowText, Highlight, HighlightText };

struct TColorInfo {
    std::string_view Name;
    TSystemColor System;
    std::uint32_t Rgb;
};

// The one list of colours; the identifiers a colour property takes come from it.
const std::vector<TColorInfo>& AllColorInfo();
const TColorInfo* FindColorInfo(std::string_view name);
const std::vector<std::string_view>& ColorNames();

// Checks a whole form: the root is of formClass (a TForm), every other object of a known
// control class, held only by a class that holds children and nested no deeper than
// FormStream::MaxDepth, names unique, every property known, of its kind and within its
// range, every event bound to one of handlers. Raises EFormError with "source:line:column: object: what", the line and
// column only when the form came from text.
void ValidateForm(const TFormObject& root, std::string_view formClass, const std::vector<std::string>& handlers,
                  std::string_view source);
