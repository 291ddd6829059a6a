#include "Accessibility.h"

#include "TAnnouncement.h"
#include "TAnnouncementAccessible.h"
#include "TErrorBox.h"
#include "TFormWindow.h"
#include "TMemoAccessible.h"
#include "TMemoEditor.h"

#include <QAccessibleWidget>

namespace {

// A widget past its own class's destructor is no longer of that class, so a window being
// destroyed never gets an interface of ours.
QAccessibleInterface* LibraryInterface(const QString&, QObject* object)
{
    // Qt's cache owns what a factory returns and deletes it with its widget.
    if (auto* form = dynamic_cast<TFormWindow*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* box = dynamic_cast<TErrorBox*>(object)) return new QAccessibleWidget(box, QAccessible::AlertMessage);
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
