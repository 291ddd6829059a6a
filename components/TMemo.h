#pragma once

#include "TControl.h"
#include "TStrings.h"

// A text area the user may edit: it wraps long lines at its width, takes Enter as a line
// break, passes Tab on to the next control and shows no scroll bars. WrapMode says where a
// line breaks: between words (a word longer than the line where it must), or anywhere.
class TMemo : public TControl {
public:
    using Inherited = TControl;
    static constexpr std::string_view WrapModes[] = {"wmWordBoundary", "wmAnywhere"};
    static constexpr TPropertyInfo Published[] = {
        {"Lines.Strings", TPropertyKind::Strings},
        Republished("TabOrder"),
        {"WrapMode", TPropertyKind::Enum, WrapModes},
    };
    static constexpr TClassInfo Class{"TMemo", &TControl::Class, Published};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TStrings& Lines();
    void SetLines(const TFormStrings& lines);
    void SetWrapMode(std::string_view mode);

protected:
    TFaceRole FaceRole() const override { return TFaceRole::Base; }

private:
    // The platform's lines of its text area.
    std::unique_ptr<TStrings> FLines;
};
