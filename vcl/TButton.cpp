#include "TButton.h"

#include "EventDispatch.h"
#include "PublishedSetters.h"
#include "QtText.h"

#include <QPushButton>

const std::array<TPropertySetter, std::size(TButton::Published)> TButton::Setters =
    BindPublished<TButton, &TButton::SetCaption, &TButton::SetTabOrder, &TButton::SetOnClick>();

TButton::TButton(TComponent* owner) : TControl(owner, std::make_unique<QPushButton>())
{
    Button()->setAutoDefault(false);
    Button()->setDefault(false);
    Button()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(Button(), &QPushButton::clicked, Button(), [this] {
        if (FOnClick) DispatchEvent(FOnClick, this);
    });
}

QPushButton* TButton::Button() const
{
    return static_cast<QPushButton*>(Widget());
}

std::string TButton::Caption() const
{
    const QPushButton* button = Button();
    return button ? button->text().toStdString() : std::string();
}

void TButton::SetCaption(std::string_view caption)
{
    if (QPushButton* button = Button()) button->setText(ToQString(caption));
}
