#pragma once

#include "Exception.h"
#include "TComponent.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TForm;

// The program's frame at run time: the platform's application, the forms it owns, the event
// loop, and the one place where an exception from an event handler is caught and shown.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts the platform's application from main's arguments, which must outlive it. The
    // program's resources name the message of a failure that tells nothing of itself
    // (UNKNOWNERROR) and, on Qt, the translation of Qt's own texts (QTTRANSLATION, one of Qt's
    // translation files).
    void Initialize(int& argc, char** argv);

    // Creates a form owned by the application; the first becomes the main form. Before Run,
    // a form that cannot be made ends the program with its error shown (in the error box once
    // the platform is up, on standard error before) and exit code 1; while Run runs, the error is thrown
    // on to the handler's Dispatch.
    template <class T>
    void CreateForm(T*& reference)
    {
        try {
            if (!IsInitialized()) throw Exception("Application->CreateForm before Application->Initialize");
            auto form = std::make_unique<T>(this);
            T& created = *form;
            InsertComponent(std::move(form));
            // Published only once the application owns the form, so that a failure leaves no
            // reference to a destroyed form.
            reference = &created;
            if (!FMainForm) FMainForm = &created;
        } catch (...) {
            if (FRunning) throw;
            StartupFailed(std::current_exception());
        }
    }

    // Shows the main form and runs the event loop until it is closed; then destroys the
    // forms and the platform's application. Returns the program's exit code: what the loop
    // ended with, 0 when the main form was closed and 1 when the display went away.
    int Run();
    void Finalize();

    TForm* MainForm() const { return FMainForm; }
    const std::string& Title() const { return FTitle; }

    // Runs an event handler; whatever it throws goes to the error display, never to the platform.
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
    // What the platform keeps for the application; its deleter is the platform's too.
    struct TPlatform;
    struct TPlatformDeleter {
        void operator()(TPlatform* platform) const;
    };

    bool IsInitialized() const { return FPlatform != nullptr; }
    // The program's choices come as resources of its own, white space round them dropped;
    // empty when it makes none.
    static std::string ProgramChoice(std::string_view name);
    // The message the program names for a failure that tells nothing of itself, if it names one.
    void TakeUnknownError();
    [[noreturn]] void StartupFailed(std::exception_ptr error);
    // Shows the error; a display that fails itself falls back to standard error.
    void ShowSafely(std::exception_ptr error) noexcept;
    void WriteToStandardError(std::exception_ptr error) noexcept;
    // The platform's modal box for the text; quoted are the ranges of it that came from
    // outside, each within the text.
    void ShowErrorBox(const std::string& text, const std::vector<TArgumentSpan>& quoted);

    std::unique_ptr<TPlatform, TPlatformDeleter> FPlatform;
    TForm* FMainForm = nullptr;
    bool FRunning = false;
    std::string FTitle;
    // What an exception that is no std::exception is shown as; the program may name its own.
    std::string FUnknownError = "Unknown error";
    TErrorDisplay FErrorDisplay;
};

extern TApplication* Application;
