#pragma once

#include "TFormValue.h"

#include <QFont>

#include <string>
#include <string_view>

// A control's font as a form describes it: face, height in pixels, colour and style.
class TFont {
public:
    // Takes "Name", "Height", "Charset", "Color" or "Style"; false for anything else.
    bool SetProperty(std::string_view name, const TFormValue& value);

    QFont ToQFont(const QFont& base) const;
    const std::string& ColorIdent() const { return FColor; }

private:
    std::string FName = "MS Sans Serif";
    // Negative: the height of the characters; positive: of the whole cell.
    int FHeight = -11;
    std::string FColor = "clWindowText";
    TFormSet FStyle;
};
