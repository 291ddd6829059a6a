#include "TQtStartup.h"

#include "QtPrivate.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct THeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

// The message handler is a plain function: what it needs lives here while a start runs.
std::mutex Guard;
QtMessageHandler Previous = nullptr;
std::vector<THeldMessage> Held;
std::string NoDisplayLine;

[[noreturn]] void ExitWithLine(const std::string& line)
{
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Qt is half made: nothing of it, nor any static destructor, may run now.
    std::_Exit(1);
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(Guard);
    if (type == QtFatalMsg) ExitWithLine(NoDisplayLine);
    // Called from inside Qt, where no exception may go: a message without room is dropped.
    try {
        Held.push_back({type, context.file, context.line, context.function, context.category, text});
    } catch (...) {
    }
}

std::string Variable(const char* name)
{
    return qEnvironmentVariable(name).toStdString();
}

// The display variables that are set, as "NAME=value, NAME=value".
std::string NamedDisplays()
{
    std::string named;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (qEnvironmentVariableIsEmpty(name)) continue;
        if (!named.empty()) named += ", ";
        named += std::string(name) + "=" + Variable(name);
    }
    return named;
}

std::string Line(const std::string& title, const std::string& why)
{
    return (title.empty() ? "" : title + ": ") + "there is no display to show the window on (" + why + ").\n";
}

} // namespace

TQtStartup::TQtStartup(std::string title)
{
    // Decided before the application sets a platform list of its own, which would make the
    // missing display look like a missing plugin. A Wayland session may leave its display to
    // the default name, so there Qt is asked.
    const bool waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
    const std::string named = NamedDisplays();
    if (named.empty() && !waylandSession) ExitWithLine(Line(title, "neither DISPLAY nor WAYLAND_DISPLAY is set"));

    const std::lock_guard lock(Guard);
    NoDisplayLine = Line(title, named.empty() ? "none could be opened" : named + " could not be opened");
    Held.clear();
    Previous = qInstallMessageHandler(HoldBack);
}

TQtStartup::~TQtStartup()
{
    std::vector<THeldMessage> held;
    {
        const std::lock_guard lock(Guard);
        qInstallMessageHandler(Previous);
        held.swap(Held);
    }
    for (const THeldMessage& message : held) {
        const QMessageLogContext context(message.File.isNull() ? nullptr : message.File.constData(), message.Line,
                                         message.Function.isNull() ? nullptr : message.Function.constData(),
                                         message.Category.isNull() ? nullptr : message.Category.constData());
        if (Previous) Previous(message.Type, context, message.Text);
    }
}
