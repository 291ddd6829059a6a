#pragma once

#include "TFormValue.h"

#include <string>
#include <vector>

// Where a piece stands in a form's text; zero when it was read from a binary stream.
struct TFormPosition {
    int Line = 0;
    int Column = 0;
};

// One object of a form description: its class, name, properties in order and children.
struct TFormProperty {
    std::string Name;
    TFormValue Value;
    TFormPosition Where;
};

struct TFormObject {
    std::string ClassName;
    std::string Name;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
    TFormPosition Where;
};
