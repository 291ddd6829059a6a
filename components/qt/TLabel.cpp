#include "TLabel.h"

#include "QtPrivate.h"

#include <QLabel>

namespace {

QLabel* LabelOf(const TLabel& control)
{
    return static_cast<QLabel*>(control.Widget());
}

} // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, std::make_unique<QLabel>())
{
    // Captions are shown as typed, never as markup.
    QLabel* label = LabelOf(*this);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
}

std::string TLabel::Caption() const
{
    const QLabel* label = LabelOf(*this);
    return label ? label->text().toStdString() : std::string();
}

void TLabel::SetCaption(std::string_view caption)
{
    QLabel* label = LabelOf(*this);
    if (!label) return;
    label->setText(ToQString(caption));
    ApplyBounds();
}

// Qt's buddy is what its accessibility reads: the label-for relation and the control's name.
void TLabel::SetFocusControl(TControl* control)
{
    if (QLabel* label = LabelOf(*this)) label->setBuddy(control ? control->Widget() : nullptr);
}

void TLabel::ApplyBounds()
{
    QLabel* label = LabelOf(*this);
    if (!label) return;
    label->move(FLeft, FTop);
    label->adjustSize();
}
