#pragma once

#include <QWidget>

// The top-level widget of a form. Its own class lets the library's accessibility tell a
// form from any other plain widget, which Qt describes as a nameless client area.
class TFormWindow : public QWidget {
public:
    using QWidget::QWidget;
};
