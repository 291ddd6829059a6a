
#include "QtPrivate.h"
#include "TableRow.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

struct HeightRow : TTableRow {
    int height;
    int pixels;
};

class TFontHeight : public testing::TestWithParam<HeightRow> {};

// From a base of 13 pixels: a negative height is the characters', a positive one the cell's,
// which is about a fifth taller; no height keeps the base's size.
TEST_P(TFontHeight, GivesThePixelSize)
{
    QFont base;
    base.setPixelSize(13);
    TFont font;
    font.SetHeight(GetParam().height);
    EXPECT_EQ(ToQFont(font, base).pixelSize(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Heights, TFontHeight, testing::Values(
    HeightRow{{"ZeroIsTheDefault"}, 0, 13},
    HeightRow{{"NegativeIsTheCharacters"}, -16, 16},
    HeightRow{{"SmallestNegative"}, -1, 1},
    HeightRow{{"PositiveIsTheCell"}, 24, 20},
    HeightRow{{"SmallestPositive"}, 1, 1}),
    RowName);

} // namespace
