#include "TEdit.h"

#include "PublishedSetters.h"
#include "QtText.h"

#include <QLineEdit>

const std::array<TPropertySetter, std::size(TEdit::Published)> TEdit::Setters =
    BindPublished<TEdit, &TEdit::SetText, &TEdit::SetTabOrder>();

TEdit::TEdit(TComponent* owner) : TControl(owner, std::make_unique<QLineEdit>()) {}

QLineEdit* TEdit::LineEdit() const
{
    return static_cast<QLineEdit*>(Widget());
}

std::string TEdit::Text() const
{
    const QLineEdit* edit = LineEdit();
    return edit ? edit->text().toStdString() : std::string();
}

void TEdit::SetText(std::string_view text)
{
    if (QLineEdit* edit = LineEdit()) edit->setText(ToQString(text));
}
