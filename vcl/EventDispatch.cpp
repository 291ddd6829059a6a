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
    Boundary(handler, sender);
}
