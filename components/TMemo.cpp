#include "TMemo.h"

#include "PublishedSetters.h"

const std::array<TPropertySetter, std::size(TMemo::Published)> TMemo::Setters =
    BindPublished<TMemo, &TMemo::SetLines, &TMemo::SetTabOrder, &TMemo::SetWrapMode>();

TMemo::~TMemo() = default;

TStrings& TMemo::Lines()
{
    return *FLines;
}

void TMemo::SetLines(const TFormStrings& lines)
{
    // The lines of a text area that is gone refuse new ones.
    if (!Widget()) return;
    TUpdateScope update(*FLines);
    FLines->Clear();
    for (const std::string& line : lines.Lines) FLines->Add(line);
}
