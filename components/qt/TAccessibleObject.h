#pragma once

class QAccessibleInterface;

// An object of the library that describes itself to assistive technology. The library's
// accessibility factory asks the object for its interface, so that neither names the other.
class TAccessibleObject {
public:
    // A new interface, which Qt's cache takes over and deletes with the object; nullptr
    // leaves the object to Qt's own.
    virtual QAccessibleInterface* CreateAccessibleInterface() = 0;

protected:
    ~TAccessibleObject() = default;
};
