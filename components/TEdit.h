#pragma once

#include "TControl.h"

// A one-line entry box.
class TEdit : public TControl {
public:
    using Inherited = TControl;
    static constexpr TPropertyInfo Published[] = {
        {"Text", TPropertyKind::String},
        Republished("TabOrder"),
    };
    static constexpr TClassInfo Class{"TEdit", &TControl::Class, Published};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    explicit TEdit(TComponent* owner);

    std::string Text() const;
    void SetText(std::string_view text);

protected:
    TFaceRole FaceRole() const override { return TFaceRole::Base; }
};
