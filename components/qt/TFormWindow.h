#pragma once

#include "QtPrivate.h"
#include "TAccessibleObject.h"

#include <QAccessibleWidget>
#include <QWidget>

// The top-level widget of a form. It tells the library's accessibility that it is a window,
// where Qt describes a plain widget as a nameless client area.
class TFormWindow : public QWidget, public TAccessibleObject {
public:
    using QWidget::QWidget;

    QAccessibleInterface* CreateAccessibleInterface() override
    {
        return AtQtBoundary([this]() -> QAccessibleInterface* { return new QAccessibleWidget(this, QAccessible::Window); });
    }
};
