#pragma once

#include "TControl.h"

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
    return {std::move(name), [&field](TComponent& component) { return (field = dynamic_cast<T*>(&component)) != nullptr; }};
}

struct TFormHandler {
    std::string Name;
    TNotifyEvent Handler;
};

struct TFormBindings {
    std::vector<TFormField> Fields;
    std::vector<TFormHandler> Handlers;
};

// A top-level window whose layout comes from its form description.
class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);

    std::string Caption() const;
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }

    bool SetProperty(std::string_view name, const TFormValue& value) override;
    void Loaded() override;

protected:
    // Builds the form from the resource named after its class in upper case ("TFORM1"):
    // creates each control by class name, sets every property, binds every event to a
    // handler and fills the fields. Raises EFormError when the stream and the class disagree.
    void ReadForm(std::string_view className, const TFormBindings& bindings);

    void ApplyBounds() override;

private:
    void ApplyTabOrder();

    int FClientWidth = 0;
    int FClientHeight = 0;
    bool FSizeable = true;
    TFormSet FBorderIcons{{"biSystemMenu", "biMinimize", "biMaximize"}};
};
