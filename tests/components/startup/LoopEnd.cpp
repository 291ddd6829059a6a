// A program that runs its main form as main runs the real one and ends the way WAY names:
//   loop_end close|qt-exit|xlib
// close: the window is closed (exit code 0); qt-exit: Qt ends the loop with 1, as its xcb
// plugin does when the X connection breaks (Qt 6.11); xlib: the X connection breaks under
// Xlib, whose handler ends the process (exit code 1). main returns what Run returns.
#include "TApplication.h"
#include "TForm.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/socket.h>

namespace {

std::string Way;

class TPlainForm : public TForm {
public:
    explicit TPlainForm(TComponent* owner) : TForm(owner) {}
};

// Breaks the connection Qt and Xlib share, then has Xlib wait for a reply on it. Xlib comes
// from the platform plugin: looked up there, so that the test needs no X headers.
void BreakTheXConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11 || !x11->display() || !xlib) {
        std::fprintf(stderr, "loop_end: no Xlib connection to break\n");
        std::_Exit(3);
    }
    using TConnectionNumber = int (*)(Display*);
    using TSync = int (*)(Display*, int);
    const auto connectionNumber = reinterpret_cast<TConnectionNumber>(dlsym(xlib, "XConnectionNumber"));
    const auto sync = reinterpret_cast<TSync>(dlsym(xlib, "XSync"));
    if (!connectionNumber || !sync) std::_Exit(3);
    shutdown(connectionNumber(x11->display()), SHUT_RDWR);
    sync(x11->display(), 0);
    std::fprintf(stderr, "loop_end: Xlib went on after the connection broke\n");
    std::_Exit(4);
}

void EndTheLoop()
{
    if (Way == "close") Application->MainForm()->Widget()->close();
    if (Way == "qt-exit") QCoreApplication::exit(1);
    if (Way == "xlib") BreakTheXConnection();
}

} // namespace

TPlainForm* PlainForm = nullptr;

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    Way = argv[1];
    if (Way != "xlib" && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize(argc, argv);
    Application->CreateForm(PlainForm);
    QTimer::singleShot(100, EndTheLoop);
    return Application->Run();
}
