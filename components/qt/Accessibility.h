#pragma once

// Describes the library's windows to assistive technology as a desktop's own toolkit does:
// a form is a frame named by its caption, the error box an alert that carries its message,
// a text area's line one of its lines however the screen wraps it, an announcement a
// notification.
// Qt asks the factory installed last first and keeps the first interface it builds for a
// widget, so this runs once the QApplication exists and before a form, a box or a text area
// is made.
void InstallAccessibility();
