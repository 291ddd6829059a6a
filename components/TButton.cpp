#include "TButton.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TButton::Published)> TButton::Setters =
    BindPublished<TButton, &TButton::SetCaption, &TButton::SetTabOrder, &TButton::SetOnClick>();
