// What assistive technology reads of a form: the interfaces Qt builds for it and its controls.
#include "EConvertError.h"
#include "TApplication.h"
#include "TErrorBox.h"

#include "ModalWatch.h"
#include "ShowActive.h"
#include "TTestForm.h"
#include "TableRow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets a new form, shown and active before its body runs. If that fails, the ASSERT in
// SetUp keeps the body from running.
class TFormAccessibility : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ShowActive(*FForm.Widget()));
    }

    // Qt's accessibility cache owns the result, so callers read it and do not delete it. It is
    // checked with EXPECT because ASSERT cannot stand in a function that returns a value.
    static QAccessibleInterface* Accessible(const TControl& control)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.Widget());
        EXPECT_NE(accessible, nullptr);
        return accessible;
    }

    static std::vector<QObject*> Related(const TControl& control, QAccessible::Relation relation)
    {
        std::vector<QObject*> objects;
        // relations() takes a mask and pairs each related interface with the relation found. The
        // comparison keeps only the pairs of exactly the relation asked for.
        for (const auto& [other, found] : Accessible(control)->relations(relation))
            if (found == relation) objects.push_back(other->object());
        return objects;
    }

    TTestForm FForm;
};

TEST_F(TFormAccessibility, TheFormIsAFrameNamedByItsCaption)
{
    QAccessibleInterface* form = Accessible(FForm);
    EXPECT_EQ(form->role(), QAccessible::Window);
    EXPECT_EQ(form->text(QAccessible::Name), "Проба <b>");
    // One for each control in the table at the end, so an extra or a lost child shows here.
    EXPECT_EQ(form->childCount(), 5);
}

TEST_F(TFormAccessibility, ALabelLabelsItsFocusControlAndNoOther)
{
    // The link is checked from three sides: Qt's buddy, the label's Labelled and the entry's
    // Label.
    EXPECT_EQ(static_cast<QLabel*>(FForm.EntryLabel->Widget())->buddy(), FForm.Entry->Widget());
    EXPECT_EQ(Related(*FForm.EntryLabel, QAccessible::Labelled), std::vector<QObject*>{FForm.Entry->Widget()});
    EXPECT_EQ(Related(*FForm.Entry, QAccessible::Label), std::vector<QObject*>{FForm.EntryLabel->Widget()});
    EXPECT_TRUE(Related(*FForm.Heading, QAccessible::Labelled).empty());
    EXPECT_TRUE(Related(*FForm.Notes, QAccessible::Label).empty());
    EXPECT_TRUE(Related(*FForm.Start, QAccessible::Label).empty());
}

// The error box belongs to the active form: a window manager keeps it with the form.
TEST_F(TFormAccessibility, TheErrorBoxBelongsToTheActiveForm)
{
    QWidget* owner = nullptr;
    // The watch has to be in place before Dispatch, which is where the box is answered. The parent
    // is noted while the box still exists.
    const TModalWatch<TErrorBox> watch([&owner](TErrorBox& box) {
        owner = box.parentWidget();
        box.findChild<QDialogButtonBox*>("buttons")->buttons().front()->click();
    });
    Application->Dispatch([](TObject*) { throw EConvertError("'x' is not a valid integer value"); }, nullptr);
    EXPECT_EQ(watch.Answered(), 1);
    EXPECT_EQ(watch.Unexpected(), 0);
    EXPECT_EQ(owner, FForm.Widget());
}

// Control is a function, not a pointer to the control, because the rows are made before the form
// of the test is.
struct Exposed : TTableRow {
    TControl* (*Control)(const TTestForm&);
    QAccessible::Role Role;
    const char* Name;
};

// WithParamInterface and not TestWithParam: the fixture already has testing::Test as a base, and a
// second one would be ambiguous.
class TFormExposes : public TFormAccessibility, public testing::WithParamInterface<Exposed> {};

// The heading stays a label, and the notes get no name the layout does not give them.
TEST_P(TFormExposes, EachControlsRoleAndName)
{
    const TControl& control = *GetParam().Control(FForm);
    EXPECT_EQ(Accessible(control)->role(), GetParam().Role);
    EXPECT_EQ(Accessible(control)->text(QAccessible::Name), QString::fromUtf8(GetParam().Name));
}

// Entry carries the text of EntryLabel, the label linked to it, while Notes has no label and so an
// empty name.
INSTANTIATE_TEST_SUITE_P(Controls, TFormExposes, testing::Values(
    Exposed{{"Heading"}, [](const TTestForm& f) -> TControl* { return f.Heading; }, QAccessible::StaticText, "Заголовок"},
    Exposed{{"EntryLabel"}, [](const TTestForm& f) -> TControl* { return f.EntryLabel; }, QAccessible::StaticText, "Число"},
    Exposed{{"Entry"}, [](const TTestForm& f) -> TControl* { return f.Entry; }, QAccessible::EditableText, "Число"},
    Exposed{{"Notes"}, [](const TTestForm& f) -> TControl* { return f.Notes; }, QAccessible::EditableText, ""},
    Exposed{{"Start"}, [](const TTestForm& f) -> TControl* { return f.Start; }, QAccessible::Button, "Пуск"}),
    RowName);

} // namespace
