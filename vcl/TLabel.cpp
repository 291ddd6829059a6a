#include "TLabel.h"

#include "PublishedSetters.h"
#include "QtText.h"

#include <QLabel>

const std::array<TPropertySetter, std::size(TLabel::Published)> TLabel::Setters =
    BindPublished<TLabel, &TLabel::SetCaption, &TLabel::SetFocusControl>();

TLabel::TLabel(TComponent* owner) : TControl(owner, std::make_unique<QLabel>())
{
    // Captions are shown as typed, never as markup.
    Label()->setTextFormat(Qt::PlainText);
    Label()->setFocusPolicy(Qt::NoFocus);
}

QLabel* TLabel::Label() const
{
    return static_cast<QLabel*>(Widget());
}

std::string TLabel::Caption() const
{
    const QLabel* label = Label();
    return label ? label->text().toStdString() : std::string();
}

void TLabel::SetCaption(std::string_view caption)
{
    QLabel* label = Label();
    if (!label) return;
    label->setText(ToQString(caption));
    ApplyBounds();
}

// Qt's buddy is what its accessibility reads: the label-for relation and the control's name.
void TLabel::SetFocusControl(TControl* control)
{
    if (QLabel* label = Label()) label->setBuddy(control ? control->Widget() : nullptr);
}

void TLabel::ApplyBounds()
{
    QLabel* label = Label();
    if (!label) return;
    label->move(FLeft, FTop);
    label->adjustSize();
}
