#pragma once

#include "TFormValue.h"
#include "TObject.h"

class TComponent;

// What a published property is set to: the form's value, or for an event the handler it
// names, for a reference the component it names.
struct TPublishedValue {
    TFormValue Value;
    TNotifyEvent Handler;
    TComponent* Component = nullptr;
};

// Sets one published property of an object of the class that binds it.
using TPropertySetter = void (*)(TComponent& object, const TPublishedValue& value);
