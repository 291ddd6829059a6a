#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One property value of a form description, as the text and the binary stream both hold it.
struct TFormIdent {
    std::string Name;
    bool operator==(const TFormIdent&) const = default;
};

struct TFormSet {
    std::vector<std::string> Members;
    bool operator==(const TFormSet&) const = default;
};

struct TFormStrings {
    std::vector<std::string> Lines;
    bool operator==(const TFormStrings&) const = default;
};

using TFormValue = std::variant<std::int32_t, std::string, TFormIdent, bool, TFormSet, TFormStrings>;
