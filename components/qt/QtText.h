#pragma once

#include <QString>

#include <string_view>

// The library keeps text as UTF-8; Qt keeps it as QString.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
