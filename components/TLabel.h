#pragma once

#include "TControl.h"

// A static text that sizes itself to its caption and never takes the focus. With a
// FocusControl it is that control's label: assistive technology names the control by it.
class TLabel : public TControl {
public:
    using Inherited = TControl;
    // It may name a control with a place in the tab order.
    static constexpr std::string_view FocusTargets[] = {"TabOrder"};
    static constexpr TPropertyInfo Published[] = {
        {"Caption", TPropertyKind::String},
        {"FocusControl", TPropertyKind::Component, FocusTargets},
    };
    static constexpr TClassInfo Class{"TLabel", &TControl::Class, Published};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    explicit TLabel(TComponent* owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // The control this label belongs to; nullptr for none.
    void SetFocusControl(TControl* control);

protected:
    void ApplyBounds() override;
};
