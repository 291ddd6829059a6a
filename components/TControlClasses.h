#pragma once

#include "TClassInfo.h"

#include <string_view>

// A list of control classes a form may make, by the names they publish.
template <class... T>
struct TControlClasses {
    static constexpr const TClassInfo* Infos[] = {&T::Class...};

    // Calls visit.template operator()<C>() for the class C of that name; false when none has it.
    template <class F>
    static bool Visit(std::string_view className, F&& visit)
    {
        return ((T::Class.Name == className && (visit.template operator()<T>(), true)) || ...);
    }
};
