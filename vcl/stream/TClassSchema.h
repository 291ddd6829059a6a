#pragma once

#include "TFormObject.h"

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
};

struct TClassInfo {
    std::string_view Name;
    std::string_view Parent; // empty for the root class
    std::vector<TPropertyInfo> Properties;
};

const std::vector<TClassInfo>& AllClassInfo();
const TClassInfo* FindClassInfo(std::string_view className);
// Looks in the class and its ancestors.
const TPropertyInfo* FindPropertyInfo(const TClassInfo& info, std::string_view property);
bool InheritsFrom(const TClassInfo& info, std::string_view ancestor);

// The identifiers a colour property takes.
const std::vector<std::string_view>& ColorNames();

// Checks a whole form: the root is of formClass (a TForm), every other object of a known
// control class, names unique, every property known and of its kind, every event bound to
// one of handlers. Raises EFormError with "source:line:column: object: what", the line and
// column only when the form came from text.
void ValidateForm(const TFormObject& root, std::string_view formClass, const std::vector<std::string>& handlers,
                  std::string_view source);
