// The running program and its desktop entry name each other: the desktop finds the entry,
// and with it the icon, by the name the application hands over (the window's application
// id on Wayland) or by the window's class on X11.
#include "TApplication.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

// The keys of the entry's main group, localised ones as written ("Name[ru]").
std::map<std::string, std::string> ReadDesktopEntry(const std::string& path)
{
    std::map<std::string, std::string> keys;
    std::ifstream file(path);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(file, line)) {
        if (line.starts_with('[')) {
            inMainGroup = line == "[Desktop Entry]";
        } else if (inMainGroup) {
            if (const auto equals = line.find('='); equals != std::string::npos)
                keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

TEST(DesktopEntry, TheApplicationHandsOverTheEntrysName)
{
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), FACTORIAL_APP_ID);
}

TEST(DesktopEntry, NamesTheIconAfterItselfAndTheWindowClassAfterTheExecutable)
{
    const auto keys = ReadDesktopEntry(FACTORIAL_DESKTOP_ENTRY);
    ASSERT_FALSE(keys.empty()) << FACTORIAL_DESKTOP_ENTRY;
    EXPECT_EQ(keys.at("Icon"), FACTORIAL_APP_ID);
    EXPECT_EQ(keys.at("Exec"), FACTORIAL_EXECUTABLE);
    // Qt's X11 window class is the executable's name.
    EXPECT_EQ(keys.at("StartupWMClass"), FACTORIAL_EXECUTABLE);
}

} // namespace
