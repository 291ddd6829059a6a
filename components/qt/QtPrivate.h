#pragma once

// What the library's Qt files share, listed by the file that defines each.

#include "TFont.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Accessibility.cpp

// Describes the library's windows to assistive technology as a desktop's own toolkit does:
// a form is a frame named by its caption, the error box an alert that carries its message,
// a text area's line one of its lines however the screen wraps it, an announcement a
// notification.
// Qt asks the factory installed last first and keeps the first interface it builds for a
// widget, so this runs once the QApplication exists and before a form, a box or a text area
// is made.
void InstallAccessibility();

// QtFont.cpp

// The font as Qt draws it, on the base the widget has; a height of 0 keeps the base's size.
QFont ToQFont(const TFont& font, const QFont& base);

// SystemColors.cpp

// The colour a colour identifier of a form stands for (FormColors.h); system colours
// come from the application's palette, so they follow the desktop's theme. EFormError for
// an identifier the list does not hold.
QColor ColorFromIdent(std::string_view ident);

// XServerReachable.cpp

// Whether an X server answers at DISPLAY ("[host]:number[.screen]"): a connection to its
// socket, local (abstract, then under SOCKETDIR) or TCP, is accepted. Nothing of Xlib runs,
// so a missing server costs no messages.
bool XServerReachable(std::string_view display, const std::string& socketDir = "/tmp/.X11-unix");

// Here, needing no source

// Qt's native Wayland plugin, as opposed to X11 (Xwayland included) or offscreen.
inline bool IsNativeWayland()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

// The library keeps text as UTF-8; Qt keeps it as QString, and the text the platforms share
// (ErrorBoxText.h) is UTF-16.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string_view ToUtf16(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// Runs the body of an override that Qt calls. Debian's QtGui and QtWidgets are built without
// exception support, so nothing may leave into their frames: an exception (memory running out,
// most likely) ends here, and Qt gets the fallback.
template <class Body, class Result = std::invoke_result_t<Body>>
Result AtQtBoundary(Body&& body, Result fallback = Result()) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return fallback;
    }
}

template <class Body>
    requires std::is_void_v<std::invoke_result_t<Body>>
void AtQtBoundary(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}
