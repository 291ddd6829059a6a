/*
 * Chooses a fixed sample value by the property's kind, so that a test can set a property knowing
 * only its TPropertyInfo.
 */
#pragma once

#include "TClassInfo.h"
#include "TFormValue.h"

#include <cstdint>
#include <string>

// A value of the kind a property takes, for setting it by name.
inline TFormValue SampleValue(const TPropertyInfo& property)
{
    switch (property.Kind) {
    case TPropertyKind::Integer: return std::int32_t{1};
    case TPropertyKind::String: return std::string("x");
    case TPropertyKind::Boolean: return true;
    // Enum and Set take the first listed name, so Values must hold at least one.
    case TPropertyKind::Enum: return TFormIdent{std::string(property.Values.front())};
    case TPropertyKind::Set: return TFormSet{{std::string(property.Values.front())}};
    case TPropertyKind::Strings: return TFormStrings{{"x"}};
    case TPropertyKind::Event:
    case TPropertyKind::Component: break;
    }
    // Event and Component leave the switch and get this identifier.
    return TFormIdent{"Handler"};
}
