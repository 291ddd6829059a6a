#pragma once

#include "TPropertyInfo.h"

#include <span>
#include <string_view>

// What a class publishes to its form description: its name, the class it extends, its own
// properties and whether its objects may hold others. Each class declares its own as a
// constant; a property of an ancestor is found through Parent.
struct TClassInfo {
    std::string_view Name;
    const TClassInfo* Parent = nullptr; // null for the root class
    std::span<const TPropertyInfo> Properties = {};
    bool HoldsChildren = false;

    // Looks in the class and its ancestors.
    constexpr const TPropertyInfo* FindProperty(std::string_view name) const
    {
        for (const TClassInfo* level = this; level; level = level->Parent)
            for (const TPropertyInfo& property : level->Properties)
                if (property.Name == name) return &property;
        return nullptr;
    }
};
