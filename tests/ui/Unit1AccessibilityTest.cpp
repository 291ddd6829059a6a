// What a screen reader reads of the program's window: the roles and names its form gives.
#include "Unit1.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Unit1Accessibility, EachControlHasTheRoleAndNameTheFormGivesIt)
{
    TForm1 form(nullptr);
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
        {form.Memo1, QAccessible::EditableText, ""},
    };
    for (const auto& [control, role, name] : expected) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Widget());
        ASSERT_NE(accessible, nullptr) << name.toStdString();
        EXPECT_EQ(accessible->role(), role) << name.toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_EQ(static_cast<QLabel*>(form.Label2->Widget())->buddy(), form.Edit1->Widget());
    EXPECT_EQ(static_cast<QLabel*>(form.Label1->Widget())->buddy(), nullptr);
}

} // namespace
