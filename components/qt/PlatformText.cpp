/*
 * Lowercases by Qt's Unicode rules, so letters beyond ASCII change too.
 */
#include "PlatformText.h"

#include "QtPrivate.h"

const std::string_view PathSeparators = "/";

std::string LowerCase(std::string_view text)
{
    return ToQString(text).toLower().toStdString();
}
