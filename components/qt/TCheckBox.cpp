/*
 * Puts a QCheckBox behind a control that keeps no copy of caption or state: both live in the
 * widget. Once the widget is gone, the getters fall back to empty and unchecked, and the setters
 * do nothing.
 */
#include "TCheckBox.h"

#include "EventDispatch.h"
#include "QtPrivate.h"

#include <QCheckBox>

namespace {

// The cast holds because the constructor gives TControl a QCheckBox; a null widget stays null, so
// callers test the result.
QCheckBox* BoxOf(const TCheckBox& control)
{
    return static_cast<QCheckBox*>(control.Widget());
}

} // namespace

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner, std::make_unique<QCheckBox>())
{
    QCheckBox* box = BoxOf(*this);
    box->setFocusPolicy(Qt::StrongFocus);
    // clicked, not toggled: a change made by the program is no click.
    QObject::connect(box, &QCheckBox::clicked, box, [this] {
        // Qt has already switched the box when clicked arrives, so a handler that calls Checked
        // sees the new state.
        if (FOnClick) DispatchEvent(FOnClick, this);
    });
}

std::string TCheckBox::Caption() const
{
    const QCheckBox* box = BoxOf(*this);
    return box ? box->text().toStdString() : std::string();
}

void TCheckBox::SetCaption(std::string_view caption)
{
    if (QCheckBox* box = BoxOf(*this)) box->setText(ToQString(caption));
}

bool TCheckBox::Checked() const
{
    const QCheckBox* box = BoxOf(*this);
    return box && box->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    if (QCheckBox* box = BoxOf(*this)) box->setChecked(checked);
}
