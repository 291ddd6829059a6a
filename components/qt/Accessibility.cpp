
#include "QtPrivate.h"
#include "TAccessibleObject.h"

#include <QAccessible>

namespace {

// A widget past its own class's destructor is no longer of that class, so a window being
// destroyed never gets an interface of ours.
QAccessibleInterface* LibraryInterface(const QString&, QObject* object)
{
    // Qt's cache owns what a factory returns and deletes it with its object.
    auto* own = dynamic_cast<TAccessibleObject*>(object);
    return own ? own->CreateAccessibleInterface() : nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&LibraryInterface);
        return true;
    }();
    static_cast<void>(installed);
}
