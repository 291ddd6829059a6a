#pragma once

#include "TComponent.h"

#include <functional>
#include <string>
#include <vector>

// What a form class publishes to its form description: the fields that receive its
// controls and the handlers its events may name.
struct TFormField {
    std::string Name;
    std::function<bool(TComponent&)> Assign; // false when the component is of another class
};

template <class T>
TFormField Field(std::string name, T*& field)
{
    return {std::move(name), [&field](TComponent& component) {
                field = dynamic_cast<T*>(&component);
                return field != nullptr;
            }};
}

struct TFormHandler {
    std::string Name;
    TNotifyEvent Handler;
};

struct TFormBindings {
    std::vector<TFormField> Fields;
    std::vector<TFormHandler> Handlers;
};
