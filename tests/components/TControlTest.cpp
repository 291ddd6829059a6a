/*
 * Checks what a control does when its Qt widget and its own object end at different times. The
 * first tests let either the child control or its parent go first. The table test deletes each
 * control's widget, then sets every published property and reads the control back. The same rows
 * also check that a control without a widget accepts no parent and takes no child.
 */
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

#include <QWidget>

#include <gtest/gtest.h>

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
    // The window is still alive, so its widget must no longer list the text area's widget, or it
    // would later delete it again.
    controls.Memo.reset();
    EXPECT_TRUE(controls.Window->Widget()->findChildren<QWidget*>().isEmpty());
}

TEST(TControl, AParentThatGoesFirstLeavesTheControlWithoutAWidget)
{
    TMemoOnWindow controls;
    // The reference stays usable after the window goes, since the lines belong to the text area,
    // which is still alive.
    TStrings& lines = controls.Memo->Lines();
    lines.Add("1!=1");
    controls.Window.reset();

    EXPECT_EQ(controls.Memo->Widget(), nullptr);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_THROW(lines[0], std::out_of_range);
    // Adding a line would lose it, so it throws, while the update scope and Clear below pass
    // quietly because there is nothing to clear.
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
    // The form is built here directly; the other classes are made by name through CreateControl.
    if (className == "TForm") return std::make_unique<TForm>(nullptr);
    return CreateControl(className, nullptr);
}

// Sets every property the class publishes, its ancestors' included, by name.
void SetEveryProperty(TControl& control, const TClassInfo& info, TControl& other)
{
    // Climbs from the class to its ancestors until Parent is null. The setter is still called with
    // the starting class's name, so inherited properties must be found from there too.
    for (const TClassInfo* level = &info; level; level = level->Parent)
        for (const TPropertyInfo& property : level->Properties) {
            // Exactly one of the three members is filled, according to the kind: a handler, a
            // component or a plain value.
            TPublishedValue value{{}, {}, nullptr};
            if (property.Kind == TPropertyKind::Event) value.Handler = [](TObject*) {};
            else if (property.Kind == TPropertyKind::Component) value.Component = &other;
            else value.Value = SampleValue(property);
            EXPECT_TRUE(SetPublishedProperty(control, info.Name, property.Name, value)) << property.Name;
        }
}

using Reads = std::vector<std::string>;

// One control class with its reader and what that reader must give once the widget is gone.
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
    // The entry has a live widget and is placed on the window first, so the last check can tell
    // that the control without a widget did not take it over.
    entry.SetParent(window);
    // Deletes the widget directly, standing in for whatever took it; the control must see that and
    // answer null.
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
    // The cast is right only when the row's class is T, so each row must pair its Class with a
    // reader for the same type. T is written out in the rows because it cannot be deduced from a
    // lambda.
    return [read](TControl& control) { return read(static_cast<T&>(control)); };
}

// A single caption or text reads as one empty string, while the text area gives no lines at all.
// The check box adds its state, which must read as clear even though its properties were set.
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

} // namespace
