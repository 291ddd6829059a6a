#pragma once

#include "TControl.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAnnouncement;

// A top-level window; its layout comes from its form description (see FormLoading.h).
class TForm : public TControl {
public:
    using Inherited = TControl;
    static constexpr std::string_view BorderStyles[] = {"bsSingle", "bsSizeable"};
    static constexpr std::string_view BorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize"};
    static constexpr TPropertyInfo Published[] = {
        {"Caption", TPropertyKind::String},
        {"ClientWidth", TPropertyKind::Integer, {}, 0, MaxSize},
        {"ClientHeight", TPropertyKind::Integer, {}, 0, MaxSize},
        {"BorderStyle", TPropertyKind::Enum, BorderStyles},
        {"BorderIcons", TPropertyKind::Set, BorderIconNames},
        {"PixelsPerInch", TPropertyKind::Integer, {}, 1, MaxSize},
        {"TextHeight", TPropertyKind::Integer, {}, 0, MaxSize},
    };
    static constexpr TClassInfo Class{"TForm", &TControl::Class, Published, true};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    explicit TForm(TComponent* owner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }
    void SetClientWidth(std::int32_t width) { FClientWidth = width; }
    void SetClientHeight(std::int32_t height) { FClientHeight = height; }
    void SetBorderStyle(std::string_view style) { FSizeable = style == "bsSizeable"; }
    void SetBorderIcons(const TFormSet& icons) { FBorderIcons = icons; }

    void Loaded() override;

    // The controls that take the focus, still with a widget, in the order Tab visits them.
    std::vector<TControl*> ControlsInTabOrder() const;

    // Says the text to a screen-reader user, as a notification of this window; nothing shows.
    void Announce(std::string_view text);

protected:
    void ApplyBounds() override;
    bool HasBorderIcon(std::string_view icon) const;

private:
    // The layout is in pixels as it stands; the density it was made at changes nothing.
    void SetPixelsPerInch(std::int32_t) {}
    void SetTextHeight(std::int32_t) {}
    void ApplyTabOrder();

    int FClientWidth = 0;
    int FClientHeight = 0;
    bool FSizeable = true;
    TFormSet FBorderIcons{{"biSystemMenu", "biMinimize", "biMaximize"}};
    // Made at the first announcement; gone before the window.
    std::unique_ptr<TAnnouncement> FAnnouncement;
};
