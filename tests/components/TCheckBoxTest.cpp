#include "FormLoading.h"
#include "TCheckBox.h"
#include "TCheckBoxFormBindings.h"

#include "ShowActive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A form that only the check box's tests use, its fields and handler bound by formc.
class TCheckBoxForm : public TForm {
public:
    explicit TCheckBoxForm(TComponent* owner) : TForm(owner)
    {
        LoadForm(*this, "TCheckBoxForm", TCheckBoxFormBindings(*this));
    }

    TEdit* Entry = nullptr;
    TLabel* BoxLabel = nullptr;
    TCheckBox* Exact = nullptr;
    std::vector<bool> Seen;

    void ExactClick(TObject* sender)
    {
        EXPECT_EQ(sender, Exact);
        Seen.push_back(Exact->Checked());
    }
};

class TCheckBoxFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ShowActive(*FForm.Widget()));
    }

    QAbstractButton& Box() { return *static_cast<QAbstractButton*>(FForm.Exact->Widget()); }

    TCheckBoxForm FForm{nullptr};
};

TEST_F(TCheckBoxFixture, TakesItsPropertiesFromTheForm)
{
    EXPECT_EQ(FForm.Exact->Caption(), "Точно");
    EXPECT_TRUE(FForm.Exact->Checked());
    EXPECT_EQ(FForm.Exact->Widget()->geometry(), QRect(10, 70, 150, 20));
    EXPECT_EQ(static_cast<QLabel*>(FForm.BoxLabel->Widget())->buddy(), FForm.Exact->Widget());
    EXPECT_TRUE(FForm.Seen.empty()) << "the form's own setting is no click";
}

TEST_F(TCheckBoxFixture, AClickOrSpaceTogglesItAndRunsOnClick)
{
    // On the box itself: a check box takes a click only on its box and caption.
    QTest::mouseClick(&Box(), Qt::LeftButton, {}, QPoint(8, Box().height() / 2));
    EXPECT_FALSE(FForm.Exact->Checked());
    Box().setFocus();
    QTest::keyClick(&Box(), Qt::Key_Space);
    EXPECT_TRUE(FForm.Exact->Checked());
    EXPECT_EQ(FForm.Seen, (std::vector<bool>{false, true}));
    FForm.Exact->SetChecked(false);
    EXPECT_EQ(FForm.Seen.size(), 2u) << "a change by the program is no click";
}

TEST_F(TCheckBoxFixture, TabReachesItInItsTabOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), FForm.Entry->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FForm.Exact->Widget());
}

} // namespace
