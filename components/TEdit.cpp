#include "TEdit.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TEdit::Published)> TEdit::Setters =
    BindPublished<TEdit, &TEdit::SetText, &TEdit::SetTabOrder>();
