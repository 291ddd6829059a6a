#pragma once

#include "TControl.h"
#include "TFormBindings.h"

#include <QPointer>

#include <string>
#include <string_view>

class TAnnouncement;

// A top-level window whose layout comes from its form description.
class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);

    std::string Caption() const;
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }

    bool SetProperty(std::string_view name, const TFormValue& value) override;
    void Loaded() override;

    // Says the text to a screen-reader user, as a notification of this window; nothing shows.
    void Announce(std::string_view text);

protected:
    // Builds the form from the resource named after its class in upper case ("TFORM1"):
    // creates each control by class name, sets every property, binds every event to a
    // handler and fills the fields. Raises EFormError when the stream and the class disagree.
    void ReadForm(std::string_view className, const TFormBindings& bindings);

    void ApplyBounds() override;

private:
    void ApplyTabOrder();

    int FClientWidth = 0;
    int FClientHeight = 0;
    bool FSizeable = true;
    TFormSet FBorderIcons{{"biSystemMenu", "biMinimize", "biMaximize"}};
    // Owned by the window, made at the first announcement.
    QPointer<TAnnouncement> FAnnouncement;
};
