#pragma once

#include <QGuiApplication>

// Qt's native Wayland plugin, as opposed to X11 (Xwayland included) or offscreen.
inline bool IsNativeWayland()
{
    return QGuiApplication::platformName().startsWith("wayland");
}
