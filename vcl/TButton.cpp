#include "TButton.h"

#include "QtText.h"
#include "TApplication.h"

#include <QPushButton>

TButton::TButton(TComponent* owner) : TControl(owner, std::make_unique<QPushButton>())
{
    Button()->setAutoDefault(false);
    Button()->setDefault(false);
    Button()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(Button(), &QPushButton::clicked, Button(), [this] {
        if (FOnClick) Application->Dispatch(FOnClick, this);
    });
}

QPushButton* TButton::Button() const
{
    return static_cast<QPushButton*>(Widget());
}

std::string TButton::Caption() const
{
    return Button()->text().toStdString();
}

void TButton::SetCaption(std::string_view caption)
{
    Button()->setText(ToQString(caption));
}

bool TButton::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name != "Caption") return TControl::SetProperty(name, value);
    SetCaption(std::get<std::string>(value));
    return true;
}

bool TButton::SetEvent(std::string_view name, TNotifyEvent handler)
{
    if (name != "OnClick") return TControl::SetEvent(name, std::move(handler));
    SetOnClick(std::move(handler));
    return true;
}
