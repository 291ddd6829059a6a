#pragma once

#include "TClassInfo.h"

#include <span>
#include <string_view>

// What a form may hold: the class its root takes the properties of, and the classes of the
// controls it may make.
struct TFormSchema {
    const TClassInfo* Form;
    std::span<const TClassInfo* const> Controls;

    constexpr const TClassInfo* FindControl(std::string_view className) const
    {
        for (const TClassInfo* info : Controls)
            if (info->Name == className) return info;
        return nullptr;
    }
};
