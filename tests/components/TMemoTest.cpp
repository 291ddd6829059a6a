#include "StartCommand.h"
#include "TMemo.h"
#include "TSelectionMimeData.h"

#include "LineSelection.h"
#include "LinesOf.h"
#include "ShowActive.h"
#include "TAddressSpaceLimit.h"
#include "TableRow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A point of the text area's viewport on the character at the position.
QPoint PointAt(const QPlainTextEdit& editor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(position);
    const QRect rect = editor.cursorRect(cursor);
    return {rect.left() + 2, rect.center().y()};
}

class TMemoFixture : public testing::Test {
protected:
    void SetUp() override
    {
        FMemo.Widget()->resize(200, 300);
        ASSERT_TRUE(ShowActive(*FMemo.Widget()));
        FMemo.Widget()->setFocus();
    }

    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(FMemo.Widget()); }

    void Press(const Lines& table)
    {
        TStrings& lines = FMemo.Lines();
        TUpdateScope update(lines);
        lines.Clear();
        for (const std::string& line : table) lines.Add(line);
    }

    void Select(int firstLine, int lastLine)
    {
        Editor().setTextCursor(LineSelection(*Editor().document(), firstLine, lastLine));
    }

    // Starts a drag as the user does, pressing on the selection and moving away. The offscreen
    // platform ends every drag at once, dropped nowhere; the drag, deleted later, still holds
    // what it carries.
    const QMimeData* StartDrag()
    {
        QWidget* viewport = Editor().viewport();
        const QPoint from = PointAt(Editor(), Editor().textCursor().selectionStart() + 1);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, 3 * QApplication::startDragDistance()));
        const QDrag* drag = Editor().findChild<QDrag*>();
        return drag ? drag->mimeData() : nullptr;
    }

    // Ends the drag with a move to where the cursor is, as Qt plays one within the text area:
    // the selection is removed first, then what the drag carries is dropped.
    void MoveWithin(const QMimeData& dragged, const QTextCursor& target)
    {
        QWidget* viewport = Editor().viewport();
        Editor().textCursor().removeSelectedText();
        const QPoint to = PointAt(Editor(), target.position());
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // The drop goes where the entering drag was accepted.
        QDragEnterEvent enter(to, actions, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(to, actions, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        EXPECT_TRUE(drop.isAccepted());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }

    TMemo FMemo{nullptr};
};

TEST_F(TMemoFixture, AnUpdateCannotBeUndoneButLaterTypingCan)
{
    QTest::keyClicks(FMemo.Widget(), "typed");
    Press({"1!=1", "2!=2"});
    QTest::keyClick(FMemo.Widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2"}));

    Editor().moveCursor(QTextCursor::End);
    QTest::keyClicks(FMemo.Widget(), "x");
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2x"}));
    QTest::keyClick(FMemo.Widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2"}));
}

TEST_F(TMemoFixture, WrapsLongLinesAtItsWidthWithoutScrollBars)
{
    FMemo.SetWrapMode("wmAnywhere");
    Press({"1!=1"});
    // Clearing resets the document; what the text area was set to must survive it.
    QFont font = Editor().font();
    font.setPixelSize(17);
    Editor().setFont(font);
    Press({"300!=" + std::string(600, '7')});
    EXPECT_EQ(Editor().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Editor().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(FMemo.Lines().Count(), 1);
    EXPECT_EQ(Editor().document()->defaultFont().pixelSize(), 17);
    const QTextBlock block = Editor().document()->firstBlock();
    // Lays the block out if it has not been yet.
    Editor().document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout& layout = *block.layout();
    ASSERT_GT(layout.lineCount(), 5);
    EXPECT_GT(layout.lineAt(0).textLength(), 5) << "broken inside the number, not after the '='";
}

struct ShownRow : TTableRow {
    Lines table;
};

class TMemoShowsTheLastLine : public TMemoFixture, public testing::WithParamInterface<ShownRow> {
protected:
    // The blocks laid out so far: those shown, and those a scroll had to measure.
    int LaidOutBlocks()
    {
        int count = 0;
        for (QTextBlock block = Editor().document()->firstBlock(); block.isValid(); block = block.next())
            if (block.layout()->lineCount() > 0) ++count;
        return count;
    }
};

// As a platform edit control appending lines: the caret at the end of the last line, and the
// end of that line in view, at the price of laying out what shows, not every line.
TEST_P(TMemoShowsTheLastLine, AfterAnUpdateThatAddsLines)
{
    Editor().setTextCursor(QTextCursor(Editor().document()));
    Press(GetParam().table);
    QCoreApplication::processEvents();
    const QTextCursor caret = Editor().textCursor();
    EXPECT_EQ(caret.position(), Editor().document()->characterCount() - 1);
    EXPECT_FALSE(caret.hasSelection());
    EXPECT_TRUE(Editor().viewport()->rect().contains(Editor().cursorRect())) << "the caret is out of view";
    EXPECT_LT(LaidOutBlocks(), 100) << "of " << Editor().document()->blockCount();
}

INSTANTIATE_TEST_SUITE_P(Tables, TMemoShowsTheLastLine, testing::Values(
    ShownRow{{"OneShortLine"}, {"1!=1"}},
    ShownRow{{"ManyShortLines"}, Lines(3000, "7!=5040")},
    ShownRow{{"ALastLineTallerThanTheView"}, {"1!=1", "2!=2", "4000!=" + std::string(13000, '9')}}),
    RowName);

TEST_F(TMemoFixture, EachLineAddedAloneShowsAsItGoesIn)
{
    for (int i = 0; i < 200; ++i) FMemo.Lines().Add("line " + std::to_string(i));
    EXPECT_EQ(Editor().textCursor().position(), Editor().document()->characterCount() - 1);
    EXPECT_TRUE(Editor().viewport()->rect().contains(Editor().cursorRect()));
}

TEST_F(TMemoFixture, AnUpdateThatOnlyClearsLeavesTheCaretAtTheTop)
{
    Press(Lines(200, "x"));
    Press({});
    EXPECT_EQ(Editor().textCursor().position(), 0);
    EXPECT_EQ(Editor().verticalScrollBar()->value(), 0);
}

// An empty first line of the form's stays a line.
TEST_F(TMemoFixture, AFormsEmptyFirstLineCounts)
{
    FMemo.SetLines(TFormStrings{{"", "Memo1"}});
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"", "Memo1"}));
}

TEST_F(TMemoFixture, ACopyIsThePlainTextOfTheSelectionAlone)
{
    Press({"1!=1", "2!=2", "3!=6", "4!=24"});
    Select(1, 2);
    QTest::keyClick(FMemo.Widget(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied.formats(), QStringList{"text/plain"});
    EXPECT_EQ(copied.text().toStdString(), "2!=2\n3!=6");
    Press({"1!=1"});
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "2!=2\n3!=6") << "taken when copied";
    Press({"1!=1", "2!=2", "3!=6", "4!=24"});

    Select(3, 3);
    QTest::keyClick(FMemo.Widget(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "4!=24");
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"1!=1", "2!=2", "3!=6", ""}));
}

TEST_F(TMemoFixture, APasteOfRichTextInsertsItsPlainText)
{
    auto rich = std::make_unique<QMimeData>();
    rich->setData("text/markdown", "**5!**=120");
    rich->setHtml("<b>5!</b>=120");
    rich->setText("**5!**=120");
    QGuiApplication::clipboard()->setMimeData(rich.release());
    QTest::keyClick(FMemo.Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"**5!**=120"}));
    EXPECT_FALSE(Editor().document()->firstBlock().begin().fragment().charFormat().font().bold());

    auto formatted = std::make_unique<QMimeData>();
    formatted->setHtml("<b>bold</b>");
    QGuiApplication::clipboard()->setMimeData(formatted.release());
    QTest::keyClick(FMemo.Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"**5!**=120"})) << "no plain text, nothing to insert";
}

TEST_F(TMemoFixture, ADragMoveWithinTheTextAreaMovesTheTextWhole)
{
    Press({"1!=1", "2!=2", "3!=6", ""});
    Select(0, 1);
    const QMimeData* dragged = StartDrag();
    ASSERT_NE(dragged, nullptr) << "no drag started";
    EXPECT_EQ(dragged->formats(), QStringList{"text/plain"});
    QTextCursor end(Editor().document());
    end.movePosition(QTextCursor::End);
    MoveWithin(*dragged, end);
    EXPECT_EQ(LinesOf(FMemo.Lines()), (Lines{"", "3!=6", "1!=1", "2!=2"})) << "the drag took its text at once";
}

// The ways the user selects the last line of the table, "4!=24", or a part of it.
void ShiftEnd(QPlainTextEdit& editor)
{
    editor.setTextCursor(QTextCursor(editor.document()->lastBlock()));
    QTest::keyClick(&editor, Qt::Key_End, Qt::ShiftModifier);
}

void DoubleClick(QPlainTextEdit& editor)
{
    const QPoint on24 = PointAt(editor, editor.document()->lastBlock().position() + 3);
    QTest::mouseDClick(editor.viewport(), Qt::LeftButton, {}, on24);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, on24);
}

void Sweep(QPlainTextEdit& editor)
{
    const QTextBlock line = editor.document()->lastBlock();
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, PointAt(editor, line.position()));
    const QPoint end = PointAt(editor, line.position() + line.length() - 1) + QPoint(20, 0);
    QTest::mouseMove(editor.viewport(), end);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, end);
}

struct PrimaryRow : TTableRow {
    void (*select)(QPlainTextEdit& editor);
    std::string selected;
    // The selection after a 0 went in after its first character.
    std::string edited;
};

class TMemoPrimarySelection : public TMemoFixture, public testing::WithParamInterface<PrimaryRow> {};

// Copying the text on every key or click that selects would make each wait for the copy of
// what may be tens of megabytes.
TEST_P(TMemoPrimarySelection, IsReadWhenAskedAndKeptOnceRead)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (!clipboard.supportsSelection()) {
        ASSERT_NE(QGuiApplication::platformName(), "xcb");
        GTEST_SKIP() << "no primary selection here; it runs under X too";
    }
    clipboard.clear(QClipboard::Selection);
    Press({"1!=1", "2!=2", "3!=6", "4!=24"});
    GetParam().select(Editor());
    const QTextCursor selection = Editor().textCursor();
    ASSERT_EQ(selection.selectedText().toStdString(), GetParam().selected);

    QTextCursor inside(Editor().document());
    inside.setPosition(selection.selectionStart() + 1);
    inside.insertText("0");
    const QMimeData* primary = clipboard.mimeData(QClipboard::Selection);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->formats(), QStringList{"text/plain"});
    EXPECT_EQ(clipboard.text(QClipboard::Selection).toStdString(), GetParam().edited) << "read when asked";
    inside.insertText("0");
    EXPECT_EQ(clipboard.text(QClipboard::Selection).toStdString(), GetParam().edited) << "kept once read";
}

INSTANTIATE_TEST_SUITE_P(Ways, TMemoPrimarySelection, testing::Values(
    PrimaryRow{{"ShiftEnd"}, ShiftEnd, "4!=24", "40!=24"},
    PrimaryRow{{"DoubleClick"}, DoubleClick, "24", "204"},
    PrimaryRow{{"Sweep"}, Sweep, "4!=24", "40!=24"}),
    RowName);

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEEPS_ITS_OWN_HEAP
#endif
#endif

// The bytes the process has allocated and not yet freed.
std::size_t BytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST_F(TMemoFixture, ClearingGivesTheTextsMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__) || defined(KEEPS_ITS_OWN_HEAP)
    GTEST_SKIP() << "the sanitizer keeps a heap of its own, which mallinfo2 does not see";
#endif
    const Lines table(2000, std::string(1000, '9'));
    Press({});
    const std::size_t before = BytesInUse();
    Press(table);
    const std::size_t filled = BytesInUse();
    ASSERT_GT(filled - before, 4'000'000u) << "2 MB of text, two bytes a character";
    Press({});
    // The document's buffer goes, not only the text it shows.
    EXPECT_LT(BytesInUse(), before + (filled - before) / 10);
}

// The table of 5000 under a real limit of the address space: 38 MB of text, which the text
// area holds as 76 MB and a copy of all of it needs some 250 MB more for; the limit leaves 32.
class TMemoWithoutMemory : public TMemoFixture {
protected:
    static constexpr std::int64_t Room = 32 << 20;

    void SetUp() override
    {
        if (!TAddressSpaceLimit::Possible()) GTEST_SKIP() << "the sanitizer holds terabytes of address space";
        TMemoFixture::SetUp();
        RunStartCommand("5000", FMemo.Lines());
        FText = Editor().toPlainText();
        QGuiApplication::clipboard()->setText("before");
        Editor().selectAll();
    }

    void TearDown() override
    {
        if (IsSkipped()) return;
        // What the limit left, read with the memory back.
        EXPECT_TRUE(Editor().toPlainText() == FText) << "the text is as it was";
        EXPECT_TRUE(QGuiApplication::clipboard()->text() == FClipboard) << "the clipboard changed";
        // A pasted table would hold its memory for the tests after.
        QGuiApplication::clipboard()->clear();
    }

    QString FText;
    // What the clipboard must still hold when the test ends.
    QString FClipboard = "before";
};

struct KeyRow : TTableRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class TMemoCopyWithoutMemory : public TMemoWithoutMemory, public testing::WithParamInterface<KeyRow> {};

// Qt's copy would end the program where it runs out, and its cut would then remove the text.
TEST_P(TMemoCopyWithoutMemory, CopiesNothingAndKeepsTheText)
{
    const TAddressSpaceLimit limit(Room);
    QTest::keyClick(FMemo.Widget(), GetParam().key, GetParam().modifiers);
}

INSTANTIATE_TEST_SUITE_P(Keys, TMemoCopyWithoutMemory, testing::Values(
    KeyRow{{"CtrlC"}, Qt::Key_C, Qt::ControlModifier},
    KeyRow{{"CtrlInsert"}, Qt::Key_Insert, Qt::ControlModifier},
    KeyRow{{"CtrlX"}, Qt::Key_X, Qt::ControlModifier},
    KeyRow{{"ShiftDelete"}, Qt::Key_Delete, Qt::ShiftModifier}),
    RowName);

TEST_F(TMemoWithoutMemory, TheMenuOffersNoCopyOrCut)
{
    QMenu* menu = nullptr;
    {
        const TAddressSpaceLimit limit(Room);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), Editor().viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(Editor().viewport(), &event);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    ASSERT_NE(menu, nullptr) << "no menu came up";
    QStringList enabled;
    for (const QAction* action : menu->actions())
        if (action->isEnabled() && !action->objectName().isEmpty()) enabled << action->objectName();
    menu->close();
    EXPECT_FALSE(enabled.contains("edit-copy")) << enabled.join(' ').toStdString();
    EXPECT_FALSE(enabled.contains("edit-cut")) << enabled.join(' ').toStdString();
    EXPECT_TRUE(enabled.contains("select-all")) << enabled.join(' ').toStdString();
}

TEST_F(TMemoWithoutMemory, ADragCarriesNothing)
{
    const TAddressSpaceLimit limit(Room);
    const QMimeData* dragged = StartDrag();
    ASSERT_NE(dragged, nullptr) << "no drag started";
    EXPECT_TRUE(dragged->formats().isEmpty());
}

TEST_F(TMemoWithoutMemory, ThePrimarySelectionGivesNothingUntilThereIsRoom)
{
    const TSelectionMimeData primary(Editor().textCursor());
    {
        const TAddressSpaceLimit limit(Room);
        EXPECT_TRUE(primary.data("text/plain").isEmpty());
    }
    EXPECT_EQ(primary.data("text/plain").size(), 38'148'812);
}

TEST_F(TMemoWithoutMemory, APasteWithoutRoomInsertsNothing)
{
    FClipboard = FText + FText;
    QGuiApplication::clipboard()->setText(FClipboard);
    Editor().moveCursor(QTextCursor::End);
    const TAddressSpaceLimit limit(Room);
    QTest::keyClick(FMemo.Widget(), Qt::Key_V, Qt::ControlModifier);
}

} // namespace
