#pragma once

#include "TFormValue.h"

#include <string>
#include <string_view>

class QFont;

// A control's font as a form describes it: face, height in pixels, colour and style.
class TFont {
public:
    void SetName(std::string_view name) { FName = name; }
    // Negative: the height of the characters; positive: of the whole cell; 0: the default size.
    void SetHeight(int height) { FHeight = height; }
    void SetColor(std::string_view ident) { FColor = ident; }
    void SetStyle(const TFormSet& style) { FStyle = style; }

    QFont ToQFont(const QFont& base) const;
    const std::string& ColorIdent() const { return FColor; }

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    std::string FColor = "clWindowText";
    TFormSet FStyle;
};
