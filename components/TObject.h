#pragma once

#include <functional>

// The root of the component classes: what an event's sender is.
class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
