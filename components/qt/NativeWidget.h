#pragma once

#include <memory>

class QWidget;

// On Qt a control's widget is a QWidget, which the control owns until its parent's takes it.
using TNativeWidget = QWidget;
using TNativeWidgetOwner = std::unique_ptr<QWidget>;
