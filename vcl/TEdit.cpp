#include "TEdit.h"

#include "QtText.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* owner) : TControl(owner, std::make_unique<QLineEdit>()) {}

QLineEdit* TEdit::LineEdit() const
{
    return static_cast<QLineEdit*>(Widget());
}

std::string TEdit::Text() const
{
    return LineEdit()->text().toStdString();
}

void TEdit::SetText(std::string_view text)
{
    LineEdit()->setText(ToQString(text));
}

bool TEdit::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name != "Text") return TControl::SetProperty(name, value);
    SetText(std::get<std::string>(value));
    return true;
}
