#include "TApplication.h"

#include "EventDispatch.h"
#include "Exception.h"
#include "Platform.h"
#include "QtText.h"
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
#include <string_view>
#include <vector>

#include <langinfo.h>

namespace {

// The one application object is never destroyed: when the X connection breaks, Qt calls exit()
// from inside the event loop, and a static destructor would then tear Qt down after Qt's own
// statics are gone. Run, or a failed start, destroys the forms and Qt from main's scope.
union TUndestroyedApplication {
    TUndestroyedApplication() : Object() {}
    ~TUndestroyedApplication() {}
    TApplication Object;
};

TUndestroyedApplication TheApplication;

std::string MessageOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message();
    return error.what();
}

std::vector<TArgumentSpan> ArgumentsOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Arguments();
    return {};
}

// The UTF-16 length of a UTF-8 text.
qsizetype Utf16Length(std::string_view text)
{
    return ToQString(text).size();
}

// The program's choices come as resources of its own; empty when it makes none.
QString ProgramResource(const QString& name)
{
    QFile resource(":/" + name);
    if (resource.open(QIODevice::ReadOnly)) return QString::fromUtf8(resource.readAll()).trimmed();
    return {};
}

// The program names its desktop entry in a resource; a program without one goes by the
// executable's name.
QString DesktopFileName(const QString& executable)
{
    QFile resource(":/DESKTOPFILENAME");
    if (resource.open(QIODevice::ReadOnly)) return QString::fromUtf8(resource.readAll());
    return QFileInfo(executable).fileName();
}

// The library's text is UTF-8 throughout, and Qt's is Unicode; in the C locale, which the
// QApplication has just taken from the environment, Xlib would write a window's WM_NAME as
// UTF-8 bytes called Latin-1, and tools that read it (xdotool, older window managers) would
// show the title garbled. Only the character type changes: numbers and messages keep theirs.
void UseUtf8CharacterType()
{
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

TApplication* Application = &TheApplication.Object;

TApplication::TApplication() : TComponent(nullptr)
{
    SetEventBoundary(
        [](const TNotifyEvent& handler, TObject* sender) noexcept { Application->Dispatch(handler, sender); });
}

TApplication::~TApplication()
{
    Finalize();
    SetEventBoundary(nullptr);
}

void TApplication::Initialize(int& argc, char** argv)
{
    const TQtStartup startup(argc > 0 ? TitleFromExecutable(argv[0]) : std::string());
    // On a Wayland session Qt would pick its Wayland plugin, and a compositor places windows
    // as it likes. Through Xwayland the window stands where the form puts it; without an X
    // server Qt falls back to Wayland. A platform the user chose is left alone.
    const bool waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    FQtApplication = std::make_unique<QApplication>(argc, argv);
    UseUtf8CharacterType();
    const QString executable = QCoreApplication::applicationFilePath();
    FTitle = TitleFromExecutable(executable.toStdString());
    QGuiApplication::setDesktopFileName(DesktopFileName(executable));

    // Liberation Sans stands in for MS Sans Serif: the same metrics, and Cyrillic.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");

    // Qt's own texts (context menus, buttons) in the translation the program names, whatever
    // the system's language.
    FTranslator = std::make_unique<QTranslator>();
    const QString translation = ProgramResource("QTTRANSLATION");
    if (!translation.isEmpty() &&
        FTranslator->load(translation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(FTranslator.get());
    const QString unknownError = ProgramResource("UNKNOWNERROR");
    if (!unknownError.isEmpty()) FUnknownError = unknownError.toStdString();

    if (QFile::exists(":/MAINICON")) QApplication::setWindowIcon(QIcon(":/MAINICON"));
}

void TApplication::Run()
{
    if (FMainForm) {
        FMainForm->Widget()->show();
        FRunning = true;
        QApplication::exec();
        FRunning = false;
    }
    Finalize();
}

void TApplication::Finalize()
{
    DestroyComponents();
    FMainForm = nullptr;
    FTranslator.reset();
    // Qt 6.4's Wayland plugin can hang while it disconnects: its event thread waits in
    // wl_display_read_events for a reader that never comes. The program is ending, so the
    // connection is left for the process's end to close.
    if (FQtApplication && IsNativeWayland()) (void)FQtApplication.release();
    FQtApplication.reset();
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) noexcept
{
    try {
        handler(sender);
    } catch (...) {
        ShowSafely(std::current_exception());
    }
}

void TApplication::ShowSafely(std::exception_ptr error) noexcept
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& shown) {
            ShowException(shown);
        } catch (...) {
            ShowException(Exception(FUnknownError));
        }
    } catch (...) {
        WriteToStandardError(error);
    }
}

// C's stdio, which throws nothing: this is the last place an error can be told.
void TApplication::WriteToStandardError(std::exception_ptr error) noexcept
{
    std::string message;
    const char* what = FUnknownError.c_str();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        what = failure.what();
        try {
            message = WithFullStop(MessageOf(failure));
            what = message.c_str();
        } catch (...) {
        }
    } catch (...) {
        try {
            message = WithFullStop(FUnknownError);
            what = message.c_str();
        } catch (...) {
        }
    }
    if (FTitle.empty()) std::fprintf(stderr, "%s\n", what);
    else std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), what);
    std::fflush(stderr);
}

void TApplication::StartupFailed(std::exception_ptr error)
{
    if (QtIsUp()) ShowSafely(error);
    else WriteToStandardError(error);
    Finalize();
    std::exit(1);
}

void TApplication::ShowException(const std::exception& error)
{
    const std::string text = WithFullStop(MessageOf(error));
    if (FErrorDisplay) {
        FErrorDisplay(FTitle, text);
        return;
    }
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
    // The full stop goes at the end, so the arguments stand where the message had them.
    const std::string_view shown = text;
    for (const TArgumentSpan& span : ArgumentsOf(error))
        if (span.Start <= shown.size() && span.Length <= shown.size() - span.Start)
            box->IsolateWhenDrawn(Utf16Length(shown.substr(0, span.Start)), Utf16Length(shown.substr(span.Start, span.Length)));
    box->exec();
    if (window) window->activateWindow();
}

std::string TApplication::TitleFromExecutable(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    QString title = ToQString(name);
    if (title.size() > 1) title = title.left(1) + title.mid(1).toLower();
    return title.toStdString();
}

std::string TApplication::WithFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}
