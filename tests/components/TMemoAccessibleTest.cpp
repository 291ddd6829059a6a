// What assistive technology reads of a text area: a line is one of its lines, whole.
#include "TMemo.h"
#include "TMemoAccessible.h"

#include "TableRow.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Its length is 5 + 400 + 200 = 605. It is plain ASCII, so the size in bytes is also the length in
// the QString, and it has no space at which to wrap.
const std::string LongLine = "300!=" + std::string(400, '7') + std::string(200, '0');

// A text as one of the boundary queries answers it.
using Answer = std::tuple<QString, int, int>;

// Describe picks its words by these values, so the order here and there must stay the same.
enum class TQuery { Before, At, After };

Answer Ask(QAccessibleTextInterface& text, TQuery query, int offset, QAccessible::TextBoundaryType type)
{
    // An answer never has -3, so a query that leaves start or end unset stands out from one that
    // sets 0 or -1.
    int start = -3;
    int end = -3;
    QString found;
    switch (query) {
    case TQuery::Before: found = text.textBeforeOffset(offset, type, &start, &end); break;
    case TQuery::At: found = text.textAtOffset(offset, type, &start, &end); break;
    case TQuery::After: found = text.textAfterOffset(offset, type, &start, &end); break;
    }
    return {found, start, end};
}

std::string Describe(TQuery query, int offset, QAccessible::TextBoundaryType type)
{
    const char* names[] = {"before", "at", "after"};
    return std::string(names[static_cast<int>(query)]) + " offset " + std::to_string(offset) + ", boundary " +
           std::to_string(type);
}

class TMemoAccessibleFixture : public testing::Test {
protected:
    void Show(int width, const std::vector<std::string>& lines)
    {
        // The width decides where lines wrap, so the widget has its size and is on the screen
        // before the text goes in.
        FMemo->Widget()->resize(width, 300);
        FMemo->Widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FMemo->Widget()));
        TStrings& memoLines = FMemo->Lines();
        TUpdateScope update(memoLines);
        memoLines.Clear();
        for (const std::string& line : lines) memoLines.Add(line);
    }

    QPlainTextEdit& Editor() const { return *static_cast<QPlainTextEdit*>(FMemo->Widget()); }

    // Gives null if Qt answers with an interface of another class. The first test checks for that,
    // and the others go straight through the pointer.
    TMemoAccessible* Accessible() const
    {
        return dynamic_cast<TMemoAccessible*>(QAccessible::queryAccessibleInterface(FMemo->Widget()));
    }

    // Both read the same text area: Ours is what is tested, Qts what Qt would answer by itself.
    QAccessibleTextInterface& Ours() const { return *Accessible()->textInterface(); }
    QAccessibleTextInterface& Qts() const { return *Accessible()->Wrapped()->textInterface(); }

    // The screen lines the block of the line is laid out in.
    int ScreenLines(int line) const
    {
        const QTextBlock block = Editor().document()->findBlockByNumber(line);
        // Called for its effect, not its result: a plain text document lays its blocks out lazily,
        // and asking for the rectangle makes it do so. Before that lineCount() may be 0.
        Editor().document()->documentLayout()->blockBoundingRect(block);
        return block.layout()->lineCount();
    }

    // Held by a pointer so that a test can destroy the text area while the fixture lives on.
    std::unique_ptr<TMemo> FMemo = std::make_unique<TMemo>(nullptr);
};

TEST_F(TMemoAccessibleFixture, TheTextAreaIsReadThroughOursWrappingQtsOwn)
{
    Show(200, {"1!=1"});
    TMemoAccessible* accessible = Accessible();
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->Wrapped(), nullptr);
    EXPECT_NE(static_cast<QAccessibleInterface*>(accessible), accessible->Wrapped());
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->object(), FMemo->Widget());
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->text(QAccessible::Value), "1!=1");
    // Editing is handed straight to Qt's object, hence the very same pointer.
    EXPECT_EQ(accessible->editableTextInterface(), accessible->Wrapped()->editableTextInterface());
    EXPECT_NE(accessible->editableTextInterface(), nullptr);
}

// Qt's cache owns both interfaces: both go with the text area, neither is left behind.
TEST_F(TMemoAccessibleFixture, BothInterfacesGoWithTheTextArea)
{
    Show(200, {"1!=1"});
    // Ids are noted because pointers would dangle after the reset. Looking up an id that has left
    // the cache gives null.
    const QAccessible::Id ours = QAccessible::uniqueId(Accessible());
    const QAccessible::Id qts = QAccessible::uniqueId(Accessible()->Wrapped());
    FMemo.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(ours), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(qts), nullptr);
}

struct Inside : TTableRow {
    // Where in the long line, from its start.
    int Offset;
};

class TMemoAccessibleLine : public TMemoAccessibleFixture, public testing::WithParamInterface<Inside> {};

// Qt's own interface answers with the screen line; a screen reader would read digits cut
// anywhere.
TEST_P(TMemoAccessibleLine, IsTheWholeLineInsideAWrappedOne)
{
    Show(200, {"1!=1", LongLine, "3!=6"});
    // Makes sure that the line really wraps at this width; otherwise the rows would not reach
    // different screen lines.
    ASSERT_GT(ScreenLines(1), 5);
    // Positions count one separator after each line. "1!=1" runs from 0 to 4, so start is 5 and
    // end is 5 + 605 = 610, and "3!=6" runs from 611 to 615.
    const int start = Editor().document()->findBlockByNumber(1).position();
    const int end = start + static_cast<int>(LongLine.size());
    const int offset = start + GetParam().Offset;
    const QString line = QString::fromStdString(LongLine);
    EXPECT_EQ(Ask(Ours(), TQuery::At, offset, QAccessible::LineBoundary), Answer(line, start, end));
    EXPECT_EQ(Ask(Ours(), TQuery::Before, offset, QAccessible::LineBoundary), Answer("1!=1", 0, 4));
    EXPECT_EQ(Ask(Ours(), TQuery::After, offset, QAccessible::LineBoundary), Answer("3!=6", end + 1, end + 5));
    const auto [qts, qtStart, qtEnd] = Ask(Qts(), TQuery::At, offset, QAccessible::LineBoundary);
    // Only the length is compared, since the place where Qt cuts the line depends on the font.
    EXPECT_LT(qts.size(), line.size()) << "Qt's own line is a screen line";
}

// The last row is position 610, just past the final zero and before the separator. It still
// belongs to this line, not to the next.
INSTANTIATE_TEST_SUITE_P(Offsets, TMemoAccessibleLine, testing::Values(
    Inside{{"AtItsStart"}, 0},
    Inside{{"InItsFirstScreenLine"}, 3},
    Inside{{"InAScreenLineInside"}, 301},
    Inside{{"InTheZerosAtItsEnd"}, static_cast<int>(LongLine.size()) - 5},
    Inside{{"AtItsEnd"}, static_cast<int>(LongLine.size())}),
    RowName);

struct Text : TTableRow {
    int Width;
    std::vector<std::string> Lines;
};

class TMemoAccessibleAsQt : public TMemoAccessibleFixture, public testing::WithParamInterface<Text> {};

// Words, characters, sentences and paragraphs are Qt's at every offset; so is the line at an
// offset where nothing wraps, and every answer outside the text.
TEST_P(TMemoAccessibleAsQt, WhereverALineIsAScreenLineAndForEveryOtherBoundary)
{
    Show(GetParam().Width, GetParam().Lines);
    bool wraps = false;
    // A single wrapped line is enough to leave out the line queries inside the text, as Qt may
    // then answer with a part of a line.
    for (int line = 0; line < Editor().document()->blockCount(); ++line) wraps = wraps || ScreenLines(line) > 1;
    const QAccessible::TextBoundaryType types[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                   QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                   QAccessible::LineBoundary, QAccessible::NoBoundary};
    // The offsets go one beyond the text at both ends: for "1!=1" the count is 4 and they run from
    // -1 to 5. The count itself is inside, as the place after the last character.
    const int count = Ours().characterCount();
    for (const QAccessible::TextBoundaryType type : types) {
        for (const TQuery query : {TQuery::Before, TQuery::At, TQuery::After})
            for (int offset = -1; offset <= count + 1; ++offset) {
                const bool inside = offset >= 0 && offset <= count;
                // Line queries skipped here are covered by the tests with fixed answers. Before
                // and After are skipped even where nothing wraps, because there the two interfaces
                // are meant to differ.
                if (type == QAccessible::LineBoundary && inside && (wraps || query != TQuery::At)) continue;
                // ASSERT ends the test at the first difference, which would otherwise be reported
                // again for offset after offset.
                ASSERT_EQ(Ask(Ours(), query, offset, type), Ask(Qts(), query, offset, type))
                    << Describe(query, offset, type);
            }
    }
}

// Qt 6.4 answers "before" and "after" a line with the line at the offset or the one before.
TEST_F(TMemoAccessibleFixture, TheLinesBeforeAndAfterAreTheNeighboursAndNothingAtTheEnds)
{
    // The lines run from 0 to 4, 5 to 9, 10 to 10 and 11 to 15. The end of a line belongs to it,
    // so offset 4 still asks about the first line and 9 about the second.
    Show(300, {"1!=1", "2!=2", "", "3!=6"});
    // Where there is no neighbour the answer is empty and lies at 0 or 15, the ends of the text.
    // The empty third line is a real neighbour, told apart by its place, 10.
    const struct {
        TQuery Query;
        int Offset;
        Answer Expected;
    } cases[] = {
        {TQuery::Before, 0, {"", 0, 0}},       {TQuery::Before, 4, {"", 0, 0}},
        {TQuery::Before, 5, {"1!=1", 0, 4}},   {TQuery::Before, 10, {"2!=2", 5, 9}},
        {TQuery::Before, 11, {"", 10, 10}},    {TQuery::After, 0, {"2!=2", 5, 9}},
        {TQuery::After, 9, {"", 10, 10}},      {TQuery::After, 10, {"3!=6", 11, 15}},
        {TQuery::After, 11, {"", 15, 15}},     {TQuery::After, 15, {"", 15, 15}},
        {TQuery::At, 10, {"", 10, 10}},        {TQuery::At, 15, {"3!=6", 11, 15}},
    };
    for (const auto& [query, offset, expected] : cases)
        EXPECT_EQ(Ask(Ours(), query, offset, QAccessible::LineBoundary), expected)
            << Describe(query, offset, QAccessible::LineBoundary);
}

// With no lines the count is 0, and offsets -1, 0 and 1 are still asked. Cyrillic letters take two
// bytes each in UTF-8, so an offset counted in bytes would show as a difference.
INSTANTIATE_TEST_SUITE_P(Texts, TMemoAccessibleAsQt, testing::Values(
    Text{{"ShortLinesNothingWraps"}, 300, {"1!=1", "2!=2", "", "Число слов. Два"}},
    Text{{"OneLine"}, 300, {"1!=1"}},
    Text{{"Empty"}, 300, {}},
    Text{{"WrappedLines"}, 200, {"1!=1", LongLine, "слово " + std::string(80, 'x'), "3!=6"}}),
    RowName);

} // namespace
