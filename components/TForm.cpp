#include "TForm.h"

#include "PublishedSetters.h"
#include "TAnnouncement.h"

#include <algorithm>

const std::array<TPropertySetter, std::size(TForm::Published)> TForm::Setters =
    BindPublished<TForm, &TForm::SetCaption, &TForm::SetClientWidth, &TForm::SetClientHeight, &TForm::SetBorderStyle,
                  &TForm::SetBorderIcons, &TForm::SetPixelsPerInch, &TForm::SetTextHeight>();

bool TForm::HasBorderIcon(std::string_view icon) const
{
    return std::find(FBorderIcons.Members.begin(), FBorderIcons.Members.end(), icon) != FBorderIcons.Members.end();
}

void TForm::Loaded()
{
    TControl::Loaded();
    if (Widget()) ApplyTabOrder();
}

void TForm::Announce(std::string_view text)
{
    if (!Widget()) return;
    if (!FAnnouncement) FAnnouncement = std::make_unique<TAnnouncement>(Widget());
    FAnnouncement->Announce(text);
}

std::vector<TControl*> TForm::ControlsInTabOrder() const
{
    std::vector<TControl*> order;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(&Components(i));
            control && control->Widget() && control->TabOrder() >= 0)
            order.push_back(control);
    std::stable_sort(order.begin(), order.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return order;
}
