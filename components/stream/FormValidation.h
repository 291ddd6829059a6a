#pragma once

#include "TFormObject.h"
#include "TFormSchema.h"

#include <string>
#include <string_view>
#include <vector>

// Checks a whole form against the schema: the root is of formClass and takes the properties
// of the schema's form class, every other object is of one of its control classes, held only
// by a class that holds children and nested no deeper than FormStream::MaxDepth, names
// unique, every property known, of its kind and within its range, every event bound to one
// of handlers. Raises EFormError with "source:line:column: object: what", the line and column
// only when the form came from text.
void ValidateForm(const TFormObject& root, const TFormSchema& schema, std::string_view formClass,
                  const std::vector<std::string>& handlers, std::string_view source);
