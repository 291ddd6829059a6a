#pragma once

#include "TFormObject.h"

#include <string>

// Writes a form description as the binary form stream (see FormStreamFormat.h), refusing
// with EFormError what the reader would refuse: an empty name or one of more than 255 bytes
// (class, object, property, identifier or set member), a string longer than
// FormStream::MaxStringLength, and objects nested deeper than FormStream::MaxDepth. It checks
// nothing else: whether the form makes sense is the schema's to say.
std::string WriteFormStream(const TFormObject& root);
