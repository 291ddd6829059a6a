#pragma once

#include "TForm.h"
#include "TFormObject.h"

#include <memory>
#include <string_view>

// Makes a control of a class a form description may name; EFormError for any other.
std::unique_ptr<TControl> CreateControl(std::string_view className, TComponent* owner);

// Reads the form stream of the resource named after className in upper case, checks it
// against the schema and the bindings, and only then builds its components on the form.
void LoadForm(TForm& form, std::string_view className, const TFormBindings& bindings);
