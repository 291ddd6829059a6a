#include "TFont.h"

#include <algorithm>
#include <cmath>

int TFont::CharacterHeight() const
{
    if (FHeight == 0) return 0;
    // A cell is about a fifth taller than its characters.
    const int pixels = FHeight < 0 ? -FHeight : static_cast<int>(std::lround(FHeight / 1.2));
    return std::max(pixels, 1);
}

bool TFont::HasStyle(std::string_view member) const
{
    return std::find(FStyle.Members.begin(), FStyle.Members.end(), member) != FStyle.Members.end();
}
