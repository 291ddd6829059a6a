#pragma once

#include "TControl.h"

class QLabel;

// A static text that sizes itself to its caption and never takes the focus.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);

    bool SetProperty(std::string_view name, const TFormValue& value) override;

protected:
    void ApplyBounds() override;

private:
    QLabel* Label() const;
};
