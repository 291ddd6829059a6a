#include "Accessibility.h"

#include "TAccessibleRole.h"
#include "TAnnouncement.h"
#include "TAnnouncementAccessible.h"
#include "TMemoAccessible.h"
#include "TMemoEditor.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A widget past its own class's destructor is no longer of that class, so a window being
// destroyed never gets an interface of ours.
QAccessibleInterface* LibraryInterface(const QString&, QObject* object)
{
    // Qt's cache owns what a factory returns and deletes it with its widget.
    auto* widget = qobject_cast<QWidget*>(object);
    if (const auto* role = dynamic_cast<const TAccessibleRole*>(object); widget && role)
        return new QAccessibleWidget(widget, role->AccessibleRole());
    if (auto* editor = dynamic_cast<TMemoEditor*>(object)) return TMemoAccessible::Create(*editor);
    if (auto* announcement = dynamic_cast<TAnnouncement*>(object)) return new TAnnouncementAccessible(*announcement);
    return nullptr;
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
