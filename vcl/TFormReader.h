#pragma once

#include "TForm.h"
#include "TFormObject.h"

#include <memory>
#include <string_view>

// Makes a control of a class a form description may name; EFormError for any other.
std::unique_ptr<TControl> CreateControl(std::string_view className, TComponent* owner);

// Turns a checked form description into live components on a form.
void BuildForm(TForm& form, const TFormObject& description, const TFormBindings& bindings);

// Reads the form stream of the resource and checks it against the schema and the bindings.
TFormObject ReadFormResource(std::string_view className, const TFormBindings& bindings);
