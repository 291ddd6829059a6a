#pragma once

#include "TControl.h"

// A box the user ticks or clears, by a click or by Space when it has the focus; OnClick runs
// after each change the user makes.
class TCheckBox : public TControl {
public:
    using Inherited = TControl;
    static constexpr TPropertyInfo Published[] = {
        {"Caption", TPropertyKind::String},
        {"Checked", TPropertyKind::Boolean},
        Republished("TabOrder"),
        Republished("OnClick"),
    };
    static constexpr TClassInfo Class{"TCheckBox", &TControl::Class, Published};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    explicit TCheckBox(TComponent* owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    void SetChecked(bool checked);
};
