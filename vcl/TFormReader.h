#pragma once

#include "TForm.h"
#include "TFormObject.h"

#include <string_view>

// Turns a checked form description into live components on a form.
void BuildForm(TForm& form, const TFormObject& description, const TFormBindings& bindings);

// Reads the form stream of the resource and checks it against the schema and the bindings.
TFormObject ReadFormResource(std::string_view className, const TFormBindings& bindings);
