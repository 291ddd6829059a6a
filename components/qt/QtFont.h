#pragma once

#include "TFont.h"

#include <QFont>

// The font as Qt draws it, on the base the widget has; a height of 0 keeps the base's size.
QFont ToQFont(const TFont& font, const QFont& base);
