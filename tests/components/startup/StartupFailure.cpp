// A program whose form cannot be made, started as main starts the real one:
//   startup_failure WHAT [--before-initialize]
// WHAT names what the form's constructor throws. It must end with exit code 1 and the
// error shown: in the error box (whose text this program prints, then presses OK) once Qt
// is up, on standard error before.
#include "FormLoading.h"
#include "QtPrivate.h"
#include "TApplication.h"
#include "TErrorBox.h"
#include "TForm.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>

namespace {

std::string What;

class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(TComponent* owner) : TForm(owner)
    {
        if (What == "no-resource") LoadForm(*this, "TNoSuchForm", {});
        if (What == "bad-variant") std::get<int>(std::variant<int, std::string>("x"));
        if (What == "unknown-colour") static_cast<void>(ColorFromIdent("clNoSuchColour"));
        if (What == "not-an-exception") throw 42;
    }
};

// Prints the error box's text as soon as it is up, then presses its OK.
void AnswerTheBox()
{
    auto* box = dynamic_cast<TErrorBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(10, AnswerTheBox);
        return;
    }
    std::printf("box: %s\n", box->Text().toStdString().c_str());
    std::fflush(stdout);
    box->accept();
}

} // namespace

TBrokenForm* BrokenForm = nullptr;

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    What = argv[1];
    if (argc < 3 || std::strcmp(argv[2], "--before-initialize") != 0) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        Application->Initialize(argc, argv);
        QTimer::singleShot(0, AnswerTheBox);
    }
    Application->CreateForm(BrokenForm);
    Application->Run();
    return 0;
}
