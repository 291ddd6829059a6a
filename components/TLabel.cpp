#include "TLabel.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TLabel::Published)> TLabel::Setters =
    BindPublished<TLabel, &TLabel::SetCaption, &TLabel::SetFocusControl>();
