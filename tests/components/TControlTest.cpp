#include "FormLoading.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"

#include "LinesOf.h"
#include "SampleValue.h"
#include "TableRow.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A text area on a window, neither owning the other, so that either may go first.
struct TMemoOnWindow {
    TMemoOnWindow() { Memo->SetParent(*Window); }

    std::unique_ptr<TForm> Window = std::make_unique<TForm>(nullptr);
    std::unique_ptr<TMemo> Memo = std::make_unique<TMemo>(nullptr);
};

TEST(TControl, AControlThatGoesFirstTakesItsWidgetOutOfTheParent)
{
    TMemoOnWindow controls;
    controls.Memo->Lines().Add("1!=1");
    ASSERT_EQ(controls.Memo->Widget()->parentWidget(), controls.Window->Widget());
    controls.Memo.reset();
    EXPECT_TRUE(controls.Window->Widget()->findChildren<QWidget*>().isEmpty());
}

TEST(TControl, AParentThatGoesFirstLeavesTheControlWithoutAWidget)
{
    TMemoOnWindow controls;
    TStrings& lines = controls.Memo->Lines();
    lines.Add("1!=1");
    controls.Window.reset();

    EXPECT_EQ(controls.Memo->Widget(), nullptr);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_THROW(lines[0], std::out_of_range);
    EXPECT_THROW(lines.Add("2!=2"), std::logic_error);
    {
        TUpdateScope update(lines);
        lines.Clear();
    }
    EXPECT_EQ(lines.Count(), 0);
    // Its widget is not deleted a second time.
    controls.Memo.reset();
}

std::unique_ptr<TControl> MakeControl(std::string_view className)
{
    if (className == "TForm") return std::make_unique<TForm>(nullptr);
    return CreateControl(className, nullptr);
}

// Sets every property the class publishes, its ancestors' included, by name.
void SetEveryProperty(TControl& control, const TClassInfo& info, TControl& other)
{
    for (const TClassInfo* level = &info; level; level = level->Parent)
        for (const TPropertyInfo& property : level->Properties) {
            TPublishedValue value{{}, {}, nullptr};
            if (property.Kind == TPropertyKind::Event) value.Handler = [](TObject*) {};
            else if (property.Kind == TPropertyKind::Component) value.Component = &other;
            else value.Value = SampleValue(property);
            EXPECT_TRUE(SetPublishedProperty(control, info.Name, property.Name, value)) << property.Name;
        }
}

using Reads = std::vector<std::string>;

struct GoneWidgetRow : TTableRow {
    const TClassInfo* info;
    // What the control's own getters read.
    std::function<Reads(TControl&)> read;
    Reads expected;
};

class TControlWithoutWidget : public testing::TestWithParam<GoneWidgetRow> {};

// Once its widget is gone, whatever took it (its parent's widget, or a window deleted when it
// closed), a control's setters do nothing and its getters read empty.
TEST_P(TControlWithoutWidget, SetsNothingAndReadsEmpty)
{
    const GoneWidgetRow& row = GetParam();
    const auto control = MakeControl(row.info->Name);
    TForm window(nullptr);
    TEdit entry(nullptr);
    entry.SetParent(window);
    delete control->Widget();
    ASSERT_EQ(control->Widget(), nullptr);

    SetEveryProperty(*control, *row.info, entry);
    control->SetParent(window);
    entry.SetParent(*control);
    control->PropertiesLoaded();
    control->Loaded();

    EXPECT_EQ(row.read(*control), row.expected);
    EXPECT_EQ(control->Widget(), nullptr);
    EXPECT_EQ(entry.Widget()->parentWidget(), window.Widget()) << "a control without a widget takes no child";
}

template <class T>
std::function<Reads(TControl&)> Read(Reads (*read)(T&))
{
    return [read](TControl& control) { return read(static_cast<T&>(control)); };
}

INSTANTIATE_TEST_SUITE_P(Controls, TControlWithoutWidget, testing::Values(
    GoneWidgetRow{{"Form"}, &TForm::Class, Read<TForm>([](TForm& c) { return Reads{c.Caption()}; }), {""}},
    GoneWidgetRow{{"Label"}, &TLabel::Class, Read<TLabel>([](TLabel& c) { return Reads{c.Caption()}; }), {""}},
    GoneWidgetRow{{"Edit"}, &TEdit::Class, Read<TEdit>([](TEdit& c) { return Reads{c.Text()}; }), {""}},
    GoneWidgetRow{{"Button"}, &TButton::Class, Read<TButton>([](TButton& c) { return Reads{c.Caption()}; }), {""}},
    GoneWidgetRow{{"Memo"}, &TMemo::Class, Read<TMemo>([](TMemo& c) { return LinesOf(c.Lines()); }), {}},
    GoneWidgetRow{{"CheckBox"}, &TCheckBox::Class, Read<TCheckBox>([](TCheckBox& c) {
                      return Reads{c.Caption(), c.Checked() ? "checked" : "clear"};
                  }), {"", "clear"}}),
    RowName);

// Painted with red, though a style may shade a face or smooth a glyph's edge.
bool IsReddish(QColor pixel)
{
    return pixel.red() - std::max(pixel.green(), pixel.blue()) >= 96;
}

// The share of the widget's painted pixels that are reddish.
double ReddishShare(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    int reddish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) reddish += IsReddish(image.pixelColor(x, y)) ? 1 : 0;
    return static_cast<double>(reddish) / (image.width() * image.height());
}

bool Set(TControl& control, std::string_view className, std::string_view property, TFormValue value)
{
    return SetPublishedProperty(control, className, property, {std::move(value), {}, nullptr});
}

// Sets what a form would: a size, a text unless only the face matters, and, for a control
// of its own font, a large bold one, so that the text's colour shows.
void Describe(TControl& control, std::string_view className, bool withText, bool ownFont)
{
    const std::string text = withText ? "WWW" : "";
    if (className == "TMemo") Set(control, className, "Lines.Strings", TFormStrings{{text}});
    else if (className == "TEdit") Set(control, className, "Text", text);
    // A label sizes itself to its caption, so a face alone still needs one.
    else if (className != "TForm") Set(control, className, "Caption", withText ? text : "      ");
    Set(control, className, "Width", 120);
    Set(control, className, "Height", 60);
    if (!ownFont) return;
    Set(control, className, "Font.Height", -32);
    Set(control, className, "Font.Style", TFormSet{{"fsBold"}});
}

struct ColorRow : TTableRow {
    std::string className;
    // "Color" paints the control's face, "Font.Color" its text.
    std::string property;
};

class TControlColor : public testing::TestWithParam<ColorRow> {};

TEST_P(TControlColor, PaintsWithTheColourItIsGiven)
{
    const ColorRow& row = GetParam();
    const bool face = row.property == "Color";
    auto control = MakeControl(row.className);
    Describe(*control, row.className, !face, true);
    ASSERT_TRUE(Set(*control, row.className, row.property, TFormIdent{"clRed"}));
    control->PropertiesLoaded();
    control->Loaded();
    const double share = ReddishShare(*control->Widget());
    if (face) {
        EXPECT_GT(share, 0.5) << "the face is red";
    } else {
        EXPECT_GT(share, 0.01) << "the text is red";
        EXPECT_LT(share, 0.5) << "the face is not";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, TControlColor, testing::Values(
    ColorRow{{"MemoFace"}, "TMemo", "Color"},
    ColorRow{{"EditFace"}, "TEdit", "Color"},
    ColorRow{{"ButtonFace"}, "TButton", "Color"},
    ColorRow{{"LabelFace"}, "TLabel", "Color"},
    ColorRow{{"FormFace"}, "TForm", "Color"},
    ColorRow{{"MemoText"}, "TMemo", "Font.Color"},
    ColorRow{{"EditText"}, "TEdit", "Font.Color"},
    ColorRow{{"ButtonCaption"}, "TButton", "Font.Color"},
    ColorRow{{"LabelCaption"}, "TLabel", "Font.Color"}),
    RowName);

// A control that keeps its parent's font paints its text in the parent's font colour,
// whichever palette role it paints with.
TEST(TControlColor, AChildThatKeepsItsParentsFontTakesItsColour)
{
    TForm window(nullptr);
    Describe(window, "TForm", false, true);
    ASSERT_TRUE(Set(window, "TForm", "Font.Color", TFormIdent{"clRed"}));
    window.PropertiesLoaded();
    window.Loaded();
    for (const std::string_view className : {"TButton", "TEdit", "TMemo", "TLabel"}) {
        SCOPED_TRACE(className);
        auto child = MakeControl(className);
        child->SetParent(window);
        Describe(*child, className, true, false);
        child->PropertiesLoaded();
        child->Loaded();
        EXPECT_GT(ReddishShare(*child->Widget()), 0.01);
    }
}

} // namespace
