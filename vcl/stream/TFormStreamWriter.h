#pragma once

#include "TFormObject.h"

#include <string>

// Writes a form description as the binary form stream (see FormStreamFormat.h).
// Raises EFormError for a name longer than the stream can hold.
std::string WriteFormStream(const TFormObject& root);
