#include "TApplication.h"

#include "EventDispatch.h"
#include "PlatformText.h"
#include "Resources.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

std::string TApplication::ProgramChoice(std::string_view name)
{
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::optional<std::string> choice = ProgramResource(name);
    if (!choice) return {};
    const std::size_t first = choice->find_first_not_of(Space);
    if (first == std::string::npos) return {};
    return choice->substr(first, choice->find_last_not_of(Space) - first + 1);
}

void TApplication::TakeUnknownError()
{
    if (std::string message = ProgramChoice("UNKNOWNERROR"); !message.empty()) FUnknownError = std::move(message);
}

void TApplication::Finalize()
{
    DestroyComponents();
    FMainForm = nullptr;
    FPlatform.reset();
}

void TApplication::StartupFailed(std::exception_ptr error)
{
    if (IsInitialized()) ShowSafely(error);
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
    // The full stop goes at the end, so the arguments stand where the message had them.
    std::vector<TArgumentSpan> quoted;
    for (const TArgumentSpan& span : ArgumentsOf(error))
        if (span.Start <= text.size() && span.Length <= text.size() - span.Start) quoted.push_back(span);
    ShowErrorBox(text, quoted);
}

std::string TApplication::TitleFromExecutable(std::string_view path)
{
    const std::size_t folder = path.find_last_of(PathSeparators);
    std::string_view name = folder == std::string_view::npos ? path : path.substr(folder + 1);
    name = name.substr(0, name.find('.'));
    // The first character stays as it is, whatever its length in UTF-8.
    std::size_t first = name.empty() ? 0 : 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first;
    return std::string(name.substr(0, first)) + LowerCase(name.substr(first));
}

std::string TApplication::WithFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}
