#pragma once

#include "FormColors.h"
#include "NativeWidget.h"
#include "TClassInfo.h"
#include "TComponent.h"
#include "TFont.h"
#include "TPublishedValue.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

// A component with a widget of the platform's: place and size in pixels within its parent's client area,
// font, colour and place in the tab order.
// The widget is deleted once, by whichever goes first: the control, or its parent's widget.
// The control watches it, so it never deletes a widget already gone; without it, every setter
// of a control does nothing and every getter of what the widget shows reads empty.
class TControl : public TComponent {
public:
    // Places and sizes in 16 bits, so that a place plus a size never overflows a platform's int
    // geometry; fonts no taller than any screen.
    static constexpr std::int32_t MinPlace = -32768;
    static constexpr std::int32_t MaxPlace = 32767;
    static constexpr std::int32_t MaxSize = 32767;
    static constexpr std::int32_t MaxFontHeight = 1000;

    static constexpr std::string_view FontStyles[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    static constexpr std::string_view Charsets[] = {"DEFAULT_CHARSET", "ANSI_CHARSET", "RUSSIAN_CHARSET"};
    static constexpr TPropertyInfo Published[] = {
        {"Left", TPropertyKind::Integer, {}, MinPlace, MaxPlace},
        {"Top", TPropertyKind::Integer, {}, MinPlace, MaxPlace},
        {"Width", TPropertyKind::Integer, {}, 0, MaxSize},
        {"Height", TPropertyKind::Integer, {}, 0, MaxSize},
        {"Color", TPropertyKind::Enum, FormColorNames},
        {"ParentFont", TPropertyKind::Boolean},
        {"Font.Charset", TPropertyKind::Enum, Charsets},
        {"Font.Color", TPropertyKind::Enum, FormColorNames},
        {"Font.Height", TPropertyKind::Integer, {}, -MaxFontHeight, MaxFontHeight},
        {"Font.Name", TPropertyKind::String},
        {"Font.Style", TPropertyKind::Set, FontStyles},
    };
    // What every control has but only some publish: a class publishes one of these by name
    // (Republished), so that its kind and range are written here alone.
    static constexpr TPropertyInfo Introduced[] = {
        {"TabOrder", TPropertyKind::Integer, {}, 0, MaxSize},
        {"OnClick", TPropertyKind::Event},
    };
    static constexpr TPropertyInfo Republished(std::string_view name)
    {
        for (const TPropertyInfo& property : Introduced)
            if (property.Name == name) return property;
        NoIntroducedPropertyOfThatName();
        return {};
    }
    static constexpr TClassInfo Class{"TControl", nullptr, Published};
    static const std::array<TPropertySetter, std::size(Published)> Setters;

    ~TControl() override;

    // Null once the parent's widget has taken this one down with it.
    TNativeWidget* Widget() const;
    void SetParent(TControl& parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // -1 for a control that never takes the focus.
    int TabOrder() const { return FTabOrder; }

    void SetLeft(std::int32_t left) { FLeft = left; }
    void SetTop(std::int32_t top) { FTop = top; }
    void SetWidth(std::int32_t width) { FWidth = width; }
    void SetHeight(std::int32_t height) { FHeight = height; }
    void SetTabOrder(std::int32_t order) { FTabOrder = order; }
    void SetParentFont(bool parentFont) { FParentFont = parentFont; }
    void SetColor(std::string_view ident);
    // What a click runs, on a control that publishes OnClick.
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }

    // Gives the widget its font and text colours, once, so that the controls it holds are made
    // with them: setting a font later would make every one of them look up its font again.
    void PropertiesLoaded() override;
    void Loaded() override;
    // The form reader reads the control from its making to its Loaded: what depends on several
    // of its properties (a label's size on its caption and font) waits for Loaded then.
    void BeginLoading() { FLoading = true; }
    bool Loading() const { return FLoading; }

protected:
    // The palette role the widget paints its face with, which Color sets.
    enum class TFaceRole { Window, Base, Button };

    TControl(TComponent* owner, TNativeWidgetOwner widget);

    // Places the widget; a form places its frame instead.
    virtual void ApplyBounds();
    virtual TFaceRole FaceRole() const { return TFaceRole::Window; }

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TNotifyEvent FOnClick;

private:
    struct TWidgetWatch;

    // Not constexpr, so that republishing a name never introduced fails to compile.
    static void NoIntroducedPropertyOfThatName() {}

    // A font of its own ends the parent's.
    void SetFontCharset(std::string_view charset);
    void SetFontColor(std::string_view ident);
    void SetFontHeight(std::int32_t height);
    void SetFontName(std::string_view name);
    void SetFontStyle(const TFormSet& style);

    std::unique_ptr<TWidgetWatch> FWidget;
    TFont FFont;
    bool FParentFont = true;
    int FTabOrder = -1;
    bool FLoading = false;
};
