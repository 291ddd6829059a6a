#pragma once

#include <string>

// Qt's start, where a missing display would make Qt abort with advice to reinstall: the
// program ends instead with one line on standard error and exit code 1.
class TQtStartup {
public:
    // Ends the program at once when no platform was chosen and no display is named at all;
    // otherwise holds back Qt's messages for as long as it lives, the making of the Qt
    // application included, and turns a fatal one (no display could be opened) into the line.
    explicit TQtStartup(std::string title);
    // Passes on what was held back.
    ~TQtStartup();
    TQtStartup(const TQtStartup&) = delete;
    TQtStartup& operator=(const TQtStartup&) = delete;
};
