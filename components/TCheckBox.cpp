#include "TCheckBox.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TCheckBox::Published)> TCheckBox::Setters =
    BindPublished<TCheckBox, &TCheckBox::SetCaption, &TCheckBox::SetChecked, &TCheckBox::SetTabOrder,
                  &TCheckBox::SetOnClick>();
