#pragma once

#include "TComponent.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class QTranslator;
class TForm;

// The program's frame at run time: the Qt application, the forms it owns, the event loop,
// and the one place where an exception from an event handler is caught and shown.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates the Qt application from main's arguments, which must outlive it.
    void Initialize(int& argc, char** argv);

    // Creates a form owned by the application; the first becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>(this);
        reference = form.get();
        if (!FMainForm) FMainForm = form.get();
        InsertComponent(std::move(form));
    }

    // Shows the main form and runs the event loop until it is closed; then destroys the
    // forms and the Qt application.
    void Run();
    void Finalize();

    TForm* MainForm() const { return FMainForm; }
    const std::string& Title() const { return FTitle; }

    // Runs an event handler; whatever it throws goes to the error display, never to Qt.
    void Dispatch(const TNotifyEvent& handler, TObject* sender) noexcept;
    void ShowException(const std::exception& error);

    // Stands in for the modal error box, for tests; an empty function restores the box.
    using TErrorDisplay = std::function<void(const std::string& title, const std::string& text)>;
    void SetErrorDisplay(TErrorDisplay display) { FErrorDisplay = std::move(display); }

    // The executable's file name without its folder and from its first "." on, every
    // letter after the first in lower case: ABC.EXE gives Abc.
    static std::string TitleFromExecutable(std::string_view path);
    // The message as the box shows it: a "." is added after a last character that sorts after ".".
    static std::string WithFullStop(std::string message);

private:
    std::unique_ptr<QApplication> FQtApplication;
    std::unique_ptr<QTranslator> FTranslator;
    TForm* FMainForm = nullptr;
    std::string FTitle;
    TErrorDisplay FErrorDisplay;
};

extern TApplication* Application;
