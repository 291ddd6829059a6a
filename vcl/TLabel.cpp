#include "TLabel.h"

#include "QtText.h"

#include <QLabel>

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
    return Label()->text().toStdString();
}

void TLabel::SetCaption(std::string_view caption)
{
    Label()->setText(ToQString(caption));
    ApplyBounds();
}

bool TLabel::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name != "Caption") return TControl::SetProperty(name, value);
    SetCaption(std::get<std::string>(value));
    return true;
}

// Qt's buddy is what its accessibility reads: the label-for relation and the control's name.
void TLabel::SetFocusControl(TControl* control)
{
    Label()->setBuddy(control ? control->Widget() : nullptr);
}

bool TLabel::SetReference(std::string_view name, TComponent& component)
{
    auto* control = dynamic_cast<TControl*>(&component);
    if (name != "FocusControl" || !control || control == this) return TControl::SetReference(name, component);
    SetFocusControl(control);
    return true;
}

void TLabel::ApplyBounds()
{
    Label()->move(FLeft, FTop);
    Label()->adjustSize();
}
