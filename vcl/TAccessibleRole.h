#pragma once

#include <QAccessible>

// A window of the library that tells assistive technology what it is. The library's
// accessibility factory asks a widget for it, so neither needs to know the other's class.
class TAccessibleRole {
public:
    virtual QAccessible::Role AccessibleRole() const = 0;

protected:
    ~TAccessibleRole() = default;
};
