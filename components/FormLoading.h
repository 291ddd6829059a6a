#pragma once

#include "TControl.h"
#include "TFormBindings.h"
#include "TPublishedValue.h"

#include <memory>
#include <string_view>

class TForm;

// Makes a control of a class a form description may name (FormClasses.h); EFormError for any other.
std::unique_ptr<TControl> CreateControl(std::string_view className, TComponent* owner);

// Sets the property of that name of an object of the class named (a control's, or "TForm");
// false when the class has no such property. EFormError for a class a form cannot name.
bool SetPublishedProperty(TComponent& object, std::string_view className, std::string_view property,
                          const TPublishedValue& value);

// Builds the form from the resource named after className in upper case ("TFORM1"): reads
// the form stream, checks it against the schema and the bindings, and only then creates each
// control by class name, sets every property, binds every event to a handler and fills the
// fields. Raises EFormError when the stream and the class disagree.
void LoadForm(TForm& form, std::string_view className, const TFormBindings& bindings);
