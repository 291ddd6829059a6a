// What a screen reader reads of the program's window: the roles and names its form gives.
#include "Unit1.h"

#include <QAccessible>
#include <QLabel>

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Unit1Accessibility, EachControlHasTheRoleAndNameTheFormGivesIt)
{
    TForm1 form(nullptr);
    // A window's name is read from its platform window (Qt 6.11), as a screen reader reads
    // a window that exists.
    form.Widget()->winId();
    const struct {
        const TControl* Control;
        QAccessible::Role Role;
        QString Name;
    } expected[] = {
        {&form, QAccessible::Window, "Факториал (рекурсия)"},
        {form.Label1, QAccessible::StaticText, "Факториал"},
        {form.Label2, QAccessible::StaticText, "Число"},
        {form.Edit1, QAccessible::EditableText, "Число"},
        {form.Button1, QAccessible::Button, "Пуск"},
        {form.Memo1, QAccessible::EditableText, "Факториал"},
    };
    for (const auto& [control, role, name] : expected) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Widget());
        ASSERT_NE(accessible, nullptr) << name.toStdString();
        EXPECT_EQ(accessible->role(), role) << name.toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_EQ(static_cast<QLabel*>(form.Label2->Widget())->buddy(), form.Edit1->Widget());
    EXPECT_EQ(static_cast<QLabel*>(form.Label1->Widget())->buddy(), form.Memo1->Widget());
}

// The heading stands above the text area and names it, as the label «Число» names the entry box.
TEST(Unit1Accessibility, EachLabelLabelsItsControlAndNoOther)
{
    TForm1 form(nullptr);
    const auto related = [](const TControl& control, QAccessible::Relation relation) {
        std::vector<QObject*> objects;
        for (const auto& [other, found] : QAccessible::queryAccessibleInterface(control.Widget())->relations(relation))
            objects.push_back(other->object());
        return objects;
    };
    const struct {
        const TLabel* Label;
        const TControl* Control;
    } pairs[] = {{form.Label1, form.Memo1}, {form.Label2, form.Edit1}};
    for (const auto& [label, control] : pairs) {
        EXPECT_EQ(related(*label, QAccessible::Labelled), std::vector<QObject*>{control->Widget()}) << label->Caption();
        EXPECT_EQ(related(*control, QAccessible::Label), std::vector<QObject*>{label->Widget()}) << label->Caption();
    }
    EXPECT_TRUE(related(*form.Button1, QAccessible::Label).empty());
}

} // namespace
