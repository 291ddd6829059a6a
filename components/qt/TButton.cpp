/*
 * Puts a QPushButton behind a control that hands its clicks to FOnClick. The widget can be
 * destroyed before the control, so the caption methods test for null: reading then gives an empty
 * string and setting does nothing.
 */
#include "TButton.h"

#include "EventDispatch.h"
#include "QtPrivate.h"

#include <QPushButton>

namespace {

QPushButton* ButtonOf(const TButton& control)
{
    return static_cast<QPushButton*>(control.Widget());
}

} // namespace

TButton::TButton(TComponent* owner) : TControl(owner, std::make_unique<QPushButton>())
{
    QPushButton* button = ButtonOf(*this);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // The button is also the connection's context, so the connection ends with it. FOnClick is
    // read at each click, so a handler may be set or replaced later.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (FOnClick) DispatchEvent(FOnClick, this);
    });
}

std::string TButton::Caption() const
{
    const QPushButton* button = ButtonOf(*this);
    return button ? button->text().toStdString() : std::string();
}

void TButton::SetCaption(std::string_view caption)
{
    if (QPushButton* button = ButtonOf(*this)) button->setText(ToQString(caption));
}
