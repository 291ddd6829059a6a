#pragma once

#include <string>
#include <string_view>

// Whether an X server answers at DISPLAY ("[host]:number[.screen]"): a connection to its
// socket, local (abstract, then under SOCKETDIR) or TCP, is accepted. Nothing of Xlib runs,
// so a missing server costs no messages.
bool XServerReachable(std::string_view display, const std::string& socketDir = "/tmp/.X11-unix");
