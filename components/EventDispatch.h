#pragma once

#include "TObject.h"

// The one boundary an event's handler runs inside, so that nothing it throws reaches Qt.
// The application installs its own; controls reach it here without knowing the application.
using TEventBoundary = void (*)(const TNotifyEvent& handler, TObject* sender) noexcept;

// Null restores the default, which writes what the handler threw to standard error.
void SetEventBoundary(TEventBoundary boundary) noexcept;
// Runs a copy of the handler inside the boundary: the handler may replace its own event.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender) noexcept;
