/*
 * Loads a form through its generated bindings and checks that the check box has the geometry set
 * for it and that the label's buddy is the check box's widget.
 */
#include "TCheckBoxForm.h"

#include "ShowActive.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class TCheckBoxFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ShowActive(*FForm.Widget()));
    }

    TCheckBoxForm FForm{nullptr};
};

TEST_F(TCheckBoxFixture, TakesItsPropertiesFromTheForm)
{
    EXPECT_EQ(FForm.Exact->Widget()->geometry(), QRect(10, 70, 150, 20));
    EXPECT_EQ(static_cast<QLabel*>(FForm.BoxLabel->Widget())->buddy(), FForm.Exact->Widget());
}

} // namespace
