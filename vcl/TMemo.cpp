#include "TMemo.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TMemo::Published)> TMemo::Setters =
    BindPublished<TMemo, &TMemo::SetLines, &TMemo::SetTabOrder, &TMemo::SetWrapMode>();
