// Named colours on every platform: Color paints a control's face, Font.Color its text.
#include "FormLoading.h"
#include "TButton.h"
#include "TDriver.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"

#include "TableRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Painted with red, though a style may shade a face or smooth a glyph's edge.
bool IsReddish(std::uint32_t pixel)
{
    const int red = static_cast<int>(pixel >> 16 & 0xFF);
    const int green = static_cast<int>(pixel >> 8 & 0xFF);
    const int blue = static_cast<int>(pixel & 0xFF);
    return red - std::max(green, blue) >= 96;
}

double ReddishShare(const TControl& control)
{
    const TDriver::TPicture picture = TDriver::Picture(control);
    if (picture.Pixels.empty()) return 0;
    const auto reddish = std::count_if(picture.Pixels.begin(), picture.Pixels.end(), IsReddish);
    return static_cast<double>(reddish) / static_cast<double>(picture.Pixels.size());
}

bool Set(TControl& control, std::string_view className, std::string_view property, TFormValue value)
{
    return SetPublishedProperty(control, className, property, {std::move(value), {}, nullptr});
}

// Sets what a form would: a place and size, a text unless only the face matters, and, for a
// control of its own font, a large bold one, so that the text's colour shows.
void Describe(TControl& control, std::string_view className, bool withText, bool ownFont)
{
    const std::string text = withText ? "WWW" : "";
    if (className == "TMemo") Set(control, className, "Lines.Strings", TFormStrings{{text}});
    else if (className == "TEdit") Set(control, className, "Text", text);
    // A label sizes itself to its caption, so a face alone still needs one.
    else if (className != "TForm") Set(control, className, "Caption", withText ? text : "      ");
    if (className == "TForm") {
        Set(control, className, "ClientWidth", 160);
        Set(control, className, "ClientHeight", 100);
    } else {
        Set(control, className, "Left", 10);
        Set(control, className, "Top", 10);
        Set(control, className, "Width", 120);
        Set(control, className, "Height", 60);
    }
    if (!ownFont) return;
    Set(control, className, "ParentFont", false);
    Set(control, className, "Font.Height", -32);
    Set(control, className, "Font.Style", TFormSet{{"fsBold"}});
}

void Load(TControl& control)
{
    control.PropertiesLoaded();
    control.Loaded();
}

struct TColorRow : TTableRow {
    std::string className;
    // "Color" paints the control's face, "Font.Color" its text.
    std::string property;
};

class TControlColor : public testing::TestWithParam<TColorRow> {};

// On a shown window, as the program's controls are.
TEST_P(TControlColor, PaintsWithTheColourItIsGiven)
{
    const TColorRow& row = GetParam();
    const bool face = row.property == "Color";
    TForm window(nullptr);
    Describe(window, "TForm", false, false);
    Load(window);
    std::unique_ptr<TControl> made;
    TControl* control = &window;
    if (row.className != "TForm") {
        made = CreateControl(row.className, nullptr);
        control = made.get();
        control->SetParent(window);
    }
    Describe(*control, row.className, !face, true);
    ASSERT_TRUE(Set(*control, row.className, row.property, TFormIdent{"clRed"}));
    Load(*control);
    ASSERT_TRUE(TDriver::ShowActive(window));
    const double share = ReddishShare(*control);
    if (row.className == "TButton" && !TDriver::ButtonsPaintNamedColours) {
        EXPECT_EQ(share, 0) << "the platform draws its buttons itself";
    } else if (face) {
        EXPECT_GT(share, 0.5) << "the face is red";
    } else {
        EXPECT_GT(share, 0.01) << "the text is red";
        EXPECT_LT(share, 0.5) << "the face is not";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, TControlColor, testing::Values(
    TColorRow{{"MemoFace"}, "TMemo", "Color"},
    TColorRow{{"EditFace"}, "TEdit", "Color"},
    TColorRow{{"ButtonFace"}, "TButton", "Color"},
    TColorRow{{"LabelFace"}, "TLabel", "Color"},
    TColorRow{{"FormFace"}, "TForm", "Color"},
    TColorRow{{"MemoText"}, "TMemo", "Font.Color"},
    TColorRow{{"EditText"}, "TEdit", "Font.Color"},
    TColorRow{{"ButtonCaption"}, "TButton", "Font.Color"},
    TColorRow{{"LabelCaption"}, "TLabel", "Font.Color"}),
    RowName);

// A control that keeps its parent's font paints its text in the parent's font colour.
TEST(TControlColorOfTheParent, AChildThatKeepsItsParentsFontTakesItsColour)
{
    TForm window(nullptr);
    Describe(window, "TForm", false, false);
    ASSERT_TRUE(Set(window, "TForm", "Font.Color", TFormIdent{"clRed"}));
    Set(window, "TForm", "Font.Height", -32);
    Set(window, "TForm", "Font.Style", TFormSet{{"fsBold"}});
    Load(window);
    for (const std::string_view className : {"TButton", "TEdit", "TMemo", "TLabel"}) {
        SCOPED_TRACE(className);
        auto child = CreateControl(className, nullptr);
        child->SetParent(window);
        Describe(*child, className, true, false);
        Load(*child);
        ASSERT_TRUE(TDriver::ShowActive(window));
        if (className == "TButton" && !TDriver::ButtonsPaintNamedColours) EXPECT_EQ(ReddishShare(*child), 0);
        else EXPECT_GT(ReddishShare(*child), 0.01);
    }
}

} // namespace
