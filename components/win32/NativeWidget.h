#pragma once

struct HWND__;

// On Windows a control's widget is its window, which the control destroys unless its parent's
// destruction took it first.
using TNativeWidget = HWND__;
using TNativeWidgetOwner = HWND__*;
