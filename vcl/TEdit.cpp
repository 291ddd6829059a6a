#include "TEdit.h"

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
    LineEdit()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool TEdit::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name != "Text") return TControl::SetProperty(name, value);
    SetText(std::get<std::string>(value));
    return true;
}
