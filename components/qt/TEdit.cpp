/*
 * Keeps its text in a QLineEdit and converts it on each read and write; without a widget, a read
 * gives an empty string and a write does nothing.
 */
#include "TEdit.h"

#include "QtPrivate.h"

#include <QLineEdit>

namespace {

QLineEdit* LineEditOf(const TEdit& control)
{
    return static_cast<QLineEdit*>(control.Widget());
}

} // namespace

TEdit::TEdit(TComponent* owner) : TControl(owner, std::make_unique<QLineEdit>()) {}

std::string TEdit::Text() const
{
    const QLineEdit* edit = LineEditOf(*this);
    return edit ? edit->text().toStdString() : std::string();
}

void TEdit::SetText(std::string_view text)
{
    if (QLineEdit* edit = LineEditOf(*this)) edit->setText(ToQString(text));
}
