#include "TApplication.h"

#include "ErrorBoxText.h"
#include "QtPrivate.h"
#include "Resources.h"
#include "TErrorBox.h"
#include "TForm.h"
#include "TQtStartup.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <langinfo.h>

namespace {

// The program names its desktop entry in a resource; a program without one goes by the
// executable's name.
QString DesktopFileName(const QString& executable)
{
    const std::optional<std::string> name = ProgramResource("DESKTOPFILENAME");
    return name ? ToQString(*name) : QFileInfo(executable).fileName();
}

// The library's text is UTF-8 throughout, and Qt's is Unicode; in the C locale, which the
// QApplication has just taken from the environment, Xlib would write a window's WM_NAME as
// UTF-8 bytes called Latin-1, and tools that read it (xdotool, older window managers) would
// show the title garbled. Only the character type changes: numbers and messages keep theirs.
void UseUtf8CharacterType()
{
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

QtMessageHandler QtsHandler = nullptr;

// Qt's Wayland plugin ends the process itself once it has said that the connection is lost,
// with a code of its own: 1 for a compositor gone, but 255 on Qt 6.11 for a connection the
// compositor ended over a protocol error. A lost display ends the program with 1 whatever the
// Qt and the cause, so the program ends as soon as the message is out, before Qt does.
void EndOnALostWaylandConnection(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QtsHandler) QtsHandler(type, context, text);
    if (text.startsWith(QLatin1String("The Wayland connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"))) {
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

struct TApplication::TPlatform {
    std::unique_ptr<QApplication> QtApplication;
    // Gone before the application it is installed in.
    std::unique_ptr<QTranslator> Translator;
};

void TApplication::TPlatformDeleter::operator()(TPlatform* platform) const
{
    platform->Translator.reset();
    // Qt 6.4's Wayland plugin can hang while it disconnects: its event thread waits in
    // wl_display_read_events for a reader that never comes. The program is ending, so the
    // connection is left for the process's end to close.
    if (platform->QtApplication && IsNativeWayland()) (void)platform->QtApplication.release();
    delete platform;
}

void TApplication::Initialize(int& argc, char** argv)
{
    const TQtStartup startup(argc > 0 ? TitleFromExecutable(argv[0]) : std::string());
    // On a Wayland session Qt would pick its Wayland plugin, and a compositor places windows
    // as it likes. Through Xwayland the window stands where the form puts it; without an X
    // server the program takes Wayland straight away, where Qt's fallback from xcb would
    // print its failure first. A platform the user chose is left alone.
    const bool waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", XServerReachable(qgetenv("DISPLAY").toStdString()) ? "xcb;wayland" : "wayland");

    FPlatform.reset(new TPlatform);
    FPlatform->QtApplication = std::make_unique<QApplication>(argc, argv);
    UseUtf8CharacterType();
    const QString executable = QCoreApplication::applicationFilePath();
    FTitle = TitleFromExecutable(executable.toStdString());
    QGuiApplication::setDesktopFileName(DesktopFileName(executable));

    // Liberation Sans stands in for MS Sans Serif: the same metrics, and Cyrillic.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");

    // Qt's own texts (context menus, buttons) in the translation the program names, whatever
    // the system's language.
    FPlatform->Translator = std::make_unique<QTranslator>();
    const QString translation = ToQString(ProgramChoice("QTTRANSLATION"));
    if (!translation.isEmpty() &&
        FPlatform->Translator->load(translation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(FPlatform->Translator.get());
    TakeUnknownError();

    if (QFile::exists(":/MAINICON")) QApplication::setWindowIcon(QIcon(":/MAINICON"));
}

int TApplication::Run()
{
    int status = 0;
    if (IsNativeWayland()) QtsHandler = qInstallMessageHandler(EndOnALostWaylandConnection);
    if (FMainForm) {
        FMainForm->Widget()->show();
        FRunning = true;
        // Qt ends the loop with 1 when it loses the display (the xcb plugin does since 6.11,
        // where older ones ended the process with that code themselves).
        status = QApplication::exec();
        FRunning = false;
    }
    Finalize();
    return status;
}

void TApplication::ShowErrorBox(const std::string& text, const std::vector<TArgumentSpan>& quoted)
{
    // The box belongs to the active form, or to the main form while no window is active
    // (before the window manager has activated one), so that it is never a window of its own.
    // It takes the focus; after OK the window is asked for the activation back, and Qt gives
    // the focus to the control that had it (e2e.minimise, e2e.wayland check it).
    QPointer<QWidget> window = QApplication::activeWindow();
    if (!window && FMainForm && FMainForm->Widget()->isVisible()) window = FMainForm->Widget();
    // The window owns the box, and may take it with it while the box is up; a box that is
    // still there afterwards goes here.
    const QPointer<TErrorBox> box = new TErrorBox(ToQString(FTitle), ToQString(text), window);
    const auto remove = qScopeGuard([&box] { delete box.data(); });
    const auto utf16Length = [](std::string_view part) { return static_cast<std::size_t>(ToQString(part).size()); };
    for (const TTextRange& range : Utf16Ranges(text, quoted, utf16Length))
        box->IsolateWhenDrawn(static_cast<qsizetype>(range.Start), static_cast<qsizetype>(range.Length));
    box->exec();
    if (window) window->activateWindow();
}

