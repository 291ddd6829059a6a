#pragma once

#include "TControl.h"

// A push button. It is never a default or cancel button: Enter and Escape do not press it,
// Space on the focused button does.
class TButton : public TControl {
public:
    using Inherited = TControl;
    static constexpr TPropertyInfo Published[] = {
        {"Caption", TPropertyKind::String},
        Republished("TabOrder"),
        Republished("OnClick"),
    };
    static constexpr TClassInfo Class{"TButton", &TControl::Class, Published};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    explicit TButton(TComponent* owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);

protected:
    TFaceRole FaceRole() const override { return TFaceRole::Button; }
};
