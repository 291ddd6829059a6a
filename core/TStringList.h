#pragma once

#include "TStrings.h"

#include <vector>

// Lines kept in memory, for callers without a window.
class TStringList final : public TStrings {
public:
    void Clear() override;
    void Add(std::string_view line) override;
    int Count() const override;
    std::string operator[](int index) const override;

private:
    std::vector<std::string> FLines;
};
