#pragma once

#include "TControl.h"

class QLabel;

// A static text that sizes itself to its caption and never takes the focus. With a
// FocusControl it is that control's label: assistive technology names the control by it.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // The control this label belongs to; nullptr for none.
    void SetFocusControl(TControl* control);

    bool SetProperty(std::string_view name, const TFormValue& value) override;
    bool SetReference(std::string_view name, TComponent& component) override;

protected:
    void ApplyBounds() override;

private:
    QLabel* Label() const;
};
