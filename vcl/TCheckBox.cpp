#include "TCheckBox.h"

#include "EventDispatch.h"
#include "PublishedSetters.h"
#include "QtText.h"

#include <QCheckBox>

const std::array<TPropertySetter, std::size(TCheckBox::Published)> TCheckBox::Setters =
    BindPublished<TCheckBox, &TCheckBox::SetCaption, &TCheckBox::SetChecked, &TCheckBox::SetTabOrder,
                  &TCheckBox::SetOnClick>();

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner, std::make_unique<QCheckBox>())
{
    Box()->setFocusPolicy(Qt::StrongFocus);
    // clicked, not toggled: a change made by the program is no click.
    QObject::connect(Box(), &QCheckBox::clicked, Box(), [this] {
        if (FOnClick) DispatchEvent(FOnClick, this);
    });
}

QCheckBox* TCheckBox::Box() const
{
    return static_cast<QCheckBox*>(Widget());
}

std::string TCheckBox::Caption() const
{
    const QCheckBox* box = Box();
    return box ? box->text().toStdString() : std::string();
}

void TCheckBox::SetCaption(std::string_view caption)
{
    if (QCheckBox* box = Box()) box->setText(ToQString(caption));
}

bool TCheckBox::Checked() const
{
    const QCheckBox* box = Box();
    return box && box->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    if (QCheckBox* box = Box()) box->setChecked(checked);
}
