#pragma once

#include "TControl.h"

class QPushButton;

// A push button. It is never a default or cancel button: Enter and Escape do not press it,
// Space on the focused button does.
class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }

    bool SetProperty(std::string_view name, const TFormValue& value) override;
    bool SetEvent(std::string_view name, TNotifyEvent handler) override;

protected:
    QPalette::ColorRole FaceRole() const override { return QPalette::Button; }

private:
    QPushButton* Button() const;

    TNotifyEvent FOnClick;
};
