#pragma once

#include "TAccessibleRole.h"

#include <QWidget>

// The top-level widget of a form. It tells the library's accessibility that it is a window,
// where Qt describes a plain widget as a nameless client area.
class TFormWindow : public QWidget, public TAccessibleRole {
public:
    using QWidget::QWidget;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Window; }
};
