#pragma once

#include "TControl.h"
#include "TMemoLines.h"

// A text area the user may edit: it wraps long lines at its width, takes Enter as a line
// break, passes Tab on to the next control and shows no scroll bars.
class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return FLines; }

    bool SetProperty(std::string_view name, const TFormValue& value) override;

protected:
    QPalette::ColorRole FaceRole() const override { return QPalette::Base; }

private:
    TMemoLines FLines;
};
