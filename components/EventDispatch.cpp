#include "EventDispatch.h"

#include <cstdio>
#include <exception>

namespace {

void WriteToStandardError(const TNotifyEvent& handler, TObject* sender) noexcept
{
    try {
        handler(sender);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "unknown exception\n");
    }
}

TEventBoundary Boundary = &WriteToStandardError;

} // namespace

void SetEventBoundary(TEventBoundary boundary) noexcept
{
    Boundary = boundary ? boundary : &WriteToStandardError;
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) noexcept
{
    // The handler runs from a copy made inside the boundary, so that it may replace the event
    // it was bound to while it runs, and a copy that fails is shown like any other failure.
    Boundary([&handler](TObject* source) { const TNotifyEvent running = handler; running(source); }, sender);
}
