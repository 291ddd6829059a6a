/*
 * Reads a named resource whole through Qt's resource paths, where MAINICON becomes ":/MAINICON".
 */
#include "Resources.h"

#include "QtPrivate.h"

#include <QFile>

std::optional<std::string> ProgramResource(std::string_view name)
{
    QFile file(ToQString(ResourceLocation(name)));
    // Failure to open gives nullopt, while an empty resource gives an empty string.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string ResourceLocation(std::string_view name)
{
    return ":/" + std::string(name);
}
