#include "TLeftToRightLabel.h"

#include "TableRow.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Isolating : TTableRow {
    const char* Text;
    std::vector<std::pair<qsizetype, qsizetype>> Parts; // start and length of each
    const char* Plain; // the same glyphs in the same order, with left-to-right marks for the controls
};

QImage Drawn(TLeftToRightLabel& label)
{
    label.adjustSize();
    return label.grab().toImage();
}

class TLeftToRightLabelIsolates : public testing::TestWithParam<Isolating> {};

// The isolated part rearranges only itself: the label draws as it draws the harmless text.
TEST_P(TLeftToRightLabelIsolates, APartFromTheWordsAroundIt)
{
    const QString text = QString::fromUtf8(GetParam().Text);
    TLeftToRightLabel hostile(text);
    TLeftToRightLabel plain(QString::fromUtf8(GetParam().Plain));
    for (const auto& [start, length] : GetParam().Parts) {
        hostile.IsolateWhenDrawn(start, length);
        plain.IsolateWhenDrawn(start, length);
    }
    EXPECT_EQ(hostile.text(), text);
    EXPECT_TRUE(Drawn(hostile) == Drawn(plain)) << "drawn as " << hostile.DrawnText().toStdString();
}

// Each paragraph of what is drawn closes every isolate it opens, whatever the part left open.
TEST_P(TLeftToRightLabelIsolates, ClosingWhatThePartOpens)
{
    TLeftToRightLabel label(QString::fromUtf8(GetParam().Text));
    for (const auto& [start, length] : GetParam().Parts) label.IsolateWhenDrawn(start, length);
    qsizetype open = 0;
    for (const QChar c : label.DrawnText()) {
        if (c.direction() == QChar::DirB) {
            EXPECT_EQ(open, 0) << "an isolate left open at a paragraph's end";
            open = 0;
        } else if (c.direction() == QChar::DirLRI || c.direction() == QChar::DirRLI || c.direction() == QChar::DirFSI) ++open;
        else if (c.direction() == QChar::DirPDI) open = std::max<qsizetype>(open - 1, 0);
    }
    EXPECT_EQ(open, 0) << "an isolate left open at the end";
}

INSTANTIATE_TEST_SUITE_P(Parts, TLeftToRightLabelIsolates, testing::Values(
    Isolating{{"Override"}, "'\u202E3' is not a number.", {{1, 2}}, "'\u200E3' is not a number."},
    Isolating{{"UnclosedIsolate"}, "'\u20673' is not a number.", {{1, 2}}, "'\u200E3' is not a number."},
    Isolating{{"NestedUnclosedIsolates"}, "'\u2067\u20683' is not a number.", {{1, 3}}, "'\u200E\u200E3' is not a number."},
    Isolating{{"StrayPop"}, "'\u2069\u202E3' is not a number.", {{1, 3}}, "'\u200E\u200E3' is not a number."},
    Isolating{{"OverrideOnTheSecondLine"}, "'1\n\u202E2' is not a number.", {{1, 4}}, "'1\n\u200E2' is not a number."},
    Isolating{{"OverrideBeforeAParagraphSeparator"}, "'\u202E1\u20292' is not a number.", {{1, 4}},
              "'\u200E1\u20292' is not a number."},
    Isolating{{"TwoParts"}, "'\u202E1' or '\u202B2' is not a number.", {{1, 2}, {9, 2}}, "'\u200E1' or '\u200E2' is not a number."}),
    RowName);

TEST(TLeftToRightLabel, DrawsAPartOutsideTheTextAsFarAsTheTextGoes)
{
    TLeftToRightLabel label("'\u202E3'");
    label.IsolateWhenDrawn(1, 100);
    EXPECT_EQ(label.text(), "'\u202E3'");
    EXPECT_EQ(label.DrawnText(), "'\u2068\u202E3'\u202C\u2069");
}

// A part of negative start or length is taken from the text's start, or as empty.
TEST(TLeftToRightLabel, DrawsAPartBeforeTheTextFromItsStart)
{
    TLeftToRightLabel label("\u202E3");
    label.IsolateWhenDrawn(-5, 1);
    label.IsolateWhenDrawn(1, -2);
    EXPECT_EQ(label.DrawnText(), "\u2068\u202E\u202C\u20693");
}

} // namespace
