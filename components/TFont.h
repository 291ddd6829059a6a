#pragma once

#include "TFormValue.h"

#include <string>
#include <string_view>

// A control's font as a form describes it: face, height in pixels, colour and style.
class TFont {
public:
    void SetName(std::string_view name) { FName = name; }
    // Negative: the height of the characters; positive: of the whole cell; 0: the default size.
    void SetHeight(int height) { FHeight = height; }
    void SetColor(std::string_view ident) { FColor = ident; }
    void SetStyle(const TFormSet& style) { FStyle = style; }

    const std::string& Name() const { return FName; }
    int Height() const { return FHeight; }
    // The height of the characters in pixels, at least 1; 0 for the default size.
    int CharacterHeight() const;
    const std::string& ColorIdent() const { return FColor; }
    bool HasStyle(std::string_view member) const;

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    std::string FColor = "clWindowText";
    TFormSet FStyle;
};
