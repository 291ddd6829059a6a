#pragma once

#include "TControl.h"

class QLineEdit;

// A one-line entry box.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);

    std::string Text() const;
    void SetText(std::string_view text);

    bool SetProperty(std::string_view name, const TFormValue& value) override;

protected:
    QPalette::ColorRole FaceRole() const override { return QPalette::Base; }

private:
    QLineEdit* LineEdit() const;
};
