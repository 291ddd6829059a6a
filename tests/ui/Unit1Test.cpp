#include "ErrorBoxText.h"
#include "TApplication.h"
#include "TErrorBox.h"
#include "Unit1.h"

#include "LinesOf.h"
#include "ModalWatch.h"
#include "ShowActive.h"
#include "TAddressSpaceLimit.h"
#include "TableRow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Lines = std::vector<std::string>;

// What the error box showed, read while it was up.
struct TShownBox {
    bool Shown = false;
    QString Title;
    QString Text;
    bool HasIcon = false;
    QDialogButtonBox::StandardButtons Buttons;
    QImage Drawn; // the message's label as painted
    QString Copied; // what Ctrl+C put on the clipboard
    QString Spoken; // the message's label as assistive technology reads it
};

// Each test has a window of its own: what one test types or presses never reaches another.
class TForm1Fixture : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = std::make_unique<TForm1>(nullptr);
        Form1 = FForm.get();
        ASSERT_TRUE(ShowActive(*Form1->Widget()));
    }

    void TearDown() override
    {
        Form1 = nullptr;
        FForm.reset();
    }

    static Lines MemoLines() { return LinesOf(Form1->Memo1->Lines()); }

    static void Enter(const QString& text)
    {
        auto* edit = static_cast<QLineEdit*>(Form1->Edit1->Widget());
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Presses "Пуск" where no box is expected: one that comes up fails the test and is closed.
    static void Press()
    {
        const TModalWatch<QWidget> watch([](QWidget&) {});
        Click();
        EXPECT_EQ(watch.Answered(), 0) << "a modal window came up";
    }

    // Pastes the text into the entry box in place of what it held, as a user would.
    static void Paste(const QString& text)
    {
        QWidget* edit = Form1->Edit1->Widget();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    static void Click() { QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton); }

    // Presses "Пуск" and, if an error box comes up, reads it and presses its OK.
    static TShownBox PressExpectingABox()
    {
        TShownBox shown;
        const TModalWatch<TErrorBox> watch([&shown](TErrorBox& box) {
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            shown = {true,
                     box.windowTitle(),
                     box.Text(),
                     !box.findChild<QLabel*>("icon")->pixmap().isNull(),
                     box.findChild<QDialogButtonBox*>("buttons")->standardButtons(),
                     box.findChild<QLabel*>("text")->grab().toImage(),
                     QGuiApplication::clipboard()->text(),
                     QAccessible::queryAccessibleInterface(box.findChild<QLabel*>("text"))->text(QAccessible::Name)};
            QTest::keyClick(&box, Qt::Key_Return);
        });
        Click();
        EXPECT_EQ(watch.Unexpected(), 0) << "a modal window other than the error box";
        return shown;
    }

private:
    std::unique_ptr<TForm1> FForm;
};

// As main does it: the first form the application creates becomes its main form, and a later
// one does not take its place. In a process of its own (the death test's re-run of this one
// test), so that no other test has created a form first, whatever the order.
TEST(TForm1Creation, TheFirstFormCreatedIsTheMainForm)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool fresh = Application->MainForm() == nullptr;
            Application->CreateForm(Form1);
            TForm1* second = nullptr;
            Application->CreateForm(second);
            const bool owned = Form1 && second && Form1->Owner() == Application && second->Owner() == Application;
            // Without the destructors of a process whose application is still up.
            std::_Exit(!fresh ? 2 : !owned ? 3 : Application->MainForm() != Form1 ? 4 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(TForm1Fixture, StartsAsLaidOut)
{
    QWidget& window = *Form1->Widget();
    EXPECT_EQ(window.windowTitle(), "Факториал (рекурсия)");
    EXPECT_EQ(window.pos(), QPoint(331, 171));
    EXPECT_EQ(window.size(), QSize(342, 364));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    EXPECT_EQ(Form1->Label1->Caption(), "Факториал");
    EXPECT_EQ(Form1->Label2->Caption(), "Число");
    EXPECT_EQ(Form1->Label1->Widget()->pos(), QPoint(184, 16));
    EXPECT_EQ(Form1->Label2->Widget()->pos(), QPoint(8, 152));
    EXPECT_EQ(Form1->Label1->Widget()->font().pixelSize(), 16);
    EXPECT_EQ(Form1->Edit1->Widget()->geometry(), QRect(64, 152, 49, 21));
    EXPECT_EQ(Form1->Button1->Widget()->geometry(), QRect(8, 312, 105, 33));
    EXPECT_EQ(Form1->Memo1->Widget()->geometry(), QRect(128, 40, 201, 313));
    EXPECT_EQ(Form1->Edit1->Widget()->font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(Form1->Edit1->Widget()->font()).family(), "Liberation Sans");
    EXPECT_EQ(Form1->Button1->Caption(), "Пуск");

    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1->Widget());
    EXPECT_EQ(MemoLines(), (Lines{"Memo1"}));
}

// The window is this test's own, so this press is its first.
TEST_F(TForm1Fixture, AFailedFirstPressKeepsTheInitialLine)
{
    Enter("x");
    const TShownBox box = PressExpectingABox();
    ASSERT_TRUE(box.Shown);
    EXPECT_EQ(box.Title.toStdString(), Application->Title());
    EXPECT_EQ(box.Text, "'x' is not a valid integer value.");
    EXPECT_TRUE(box.HasIcon);
    EXPECT_EQ(box.Buttons, QDialogButtonBox::Ok);
    EXPECT_EQ(MemoLines(), (Lines{"Memo1"}));
    EXPECT_EQ(Form1->Edit1->Text(), "x");

    Enter("4");
    Press();
    EXPECT_EQ(MemoLines(), (Lines{"1!=1", "2!=2", "3!=6", "4!=24"}));
}

TEST_F(TForm1Fixture, ErrorsLeaveTheTableAsItWas)
{
    Enter("3");
    Press();
    Enter("");
    EXPECT_EQ(PressExpectingABox().Text, "'' is not a valid integer value.");
    Enter(" 3 ");
    EXPECT_EQ(PressExpectingABox().Text, "' 3 ' is not a valid integer value.");
    Enter("5001");
    EXPECT_EQ(PressExpectingABox().Text, "Число 5001 слишком велико: таблица строится не дальше 5000.");
    EXPECT_EQ(MemoLines(), (Lines{"1!=1", "2!=2", "3!=6"}));
}

struct Quoted : TTableRow {
    const char* Entry;
    const char* Plain; // the same glyphs in the same order, with left-to-right marks for the controls
};

class TForm1Quotes : public TForm1Fixture, public testing::WithParamInterface<Quoted> {};

// Bidirectional controls in the entry rearrange at most the entry itself: the box draws the
// sentence as it draws it around an entry of harmless invisible marks, and copies it exact.
TEST_P(TForm1Quotes, AnEntryWithoutRearrangingTheSentence)
{
    const QString entry = QString::fromUtf8(GetParam().Entry);
    Paste(entry);
    ASSERT_EQ(Form1->Edit1->Text(), GetParam().Entry);
    const TShownBox hostile = PressExpectingABox();
    Paste(QString::fromUtf8(GetParam().Plain));
    const TShownBox plain = PressExpectingABox();
    ASSERT_TRUE(hostile.Shown && plain.Shown);

    const QString message = "'" + entry + "' is not a valid integer value.";
    EXPECT_EQ(hostile.Text, message);
    EXPECT_EQ(hostile.Spoken, message);
    EXPECT_EQ(hostile.Copied, QString::fromStdU16String(RuledCopy(hostile.Title.toStdU16String(), message.toStdU16String(),
                                                                  {u"\n", u""})));
    ASSERT_FALSE(plain.Drawn.isNull());
    EXPECT_TRUE(hostile.Drawn == plain.Drawn) << "the sentence is drawn otherwise";
}

INSTANTIATE_TEST_SUITE_P(Entries, TForm1Quotes, testing::Values(
    Quoted{{"RightToLeftOverride"}, "\u202E3", "\u200E3"},
    Quoted{{"RightToLeftIsolate"}, "\u20673", "\u200E3"},
    Quoted{{"RightToLeftEmbedding"}, "\u202B3", "\u200E3"},
    Quoted{{"StrayPopThenOverride"}, "\u2069\u202E3", "\u200E\u200E3"},
    Quoted{{"PopsThenOverride"}, "\u202C\u2069\u202E3", "\u200E\u200E\u200E3"}),
    RowName);

TEST_F(TForm1Fixture, TwoPressesGiveOneTableAndTypedTextGoes)
{
    Enter("3");
    Press();
    QTest::keyClicks(Form1->Memo1->Widget(), "typed");
    Press();
    EXPECT_EQ(MemoLines(), (Lines{"1!=1", "2!=2", "3!=6"}));
}

TEST_F(TForm1Fixture, EnterInTheEntryBoxDoesNotPress)
{
    Enter("2");
    Press();
    Enter("6");
    QTest::keyClick(Form1->Edit1->Widget(), Qt::Key_Return);
    EXPECT_EQ(MemoLines(), (Lines{"1!=1", "2!=2"}));
}

TEST_F(TForm1Fixture, SpaceOnTheFocusedButtonPresses)
{
    Enter("1");
    Form1->Button1->Widget()->setFocus();
    const TModalWatch<QWidget> watch([](QWidget&) {});
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_Space);
    EXPECT_EQ(watch.Answered(), 0) << "a modal window came up";
    EXPECT_EQ(MemoLines(), (Lines{"1!=1"}));
}

TEST_F(TForm1Fixture, TabCyclesEntryButtonTextArea)
{
    Form1->Edit1->Widget()->setFocus();
    QWidget* expected[] = {Form1->Button1->Widget(), Form1->Memo1->Widget(), Form1->Edit1->Widget()};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(TForm1Fixture, TheLargestTableFillsTheTextArea)
{
    Enter("5000");
    Press();
    ASSERT_EQ(Form1->Memo1->Lines().Count(), 5000);
    EXPECT_EQ(Form1->Memo1->Lines()[20], "21!=51090942171709440000");
    EXPECT_EQ(Form1->Memo1->Lines()[4999].size(), std::string("5000!=").size() + 16326);
}

// Under a real limit: the table of 5000 needs well over 100 MB, and is refused before the text
// area is touched.
TEST_F(TForm1Fixture, APressWithoutTheMemoryForTheTableKeepsTheTableAndSaysSo)
{
    if (!TAddressSpaceLimit::Possible()) GTEST_SKIP() << "the sanitizer holds terabytes of address space";
    Enter("30");
    Press();
    const Lines table = MemoLines();
    ASSERT_EQ(table.size(), 30u);
    QPlainTextEdit& editor = *static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
    QTest::keyClick(&editor, Qt::Key_PageUp);
    const int position = editor.textCursor().position();
    const int scrolled = editor.verticalScrollBar()->value();
    TShownBox box;
    {
        const TAddressSpaceLimit limit(48 << 20);
        Enter("5000");
        box = PressExpectingABox();
    }
    EXPECT_EQ(box.Text.toStdString(), "Недостаточно памяти для таблицы до 5000.");
    EXPECT_EQ(MemoLines(), table);
    EXPECT_EQ(editor.textCursor().position(), position);
    EXPECT_EQ(editor.verticalScrollBar()->value(), scrolled);
    Press();
    EXPECT_EQ(Form1->Memo1->Lines().Count(), 5000) << "with the memory back";
}

QPlainTextEdit& Memo1Editor()
{
    return *static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
}

class TForm1ShowsTheAnswer : public TForm1Fixture, public testing::WithParamInterface<const char*> {};

// N! is the answer to the number typed: a sighted user sees it, a screen reader entering the
// text area reads it.
TEST_P(TForm1ShowsTheAnswer, TheLastLineInViewWithTheCaretAtItsEnd)
{
    Enter(GetParam());
    Press();
    QCoreApplication::processEvents();
    const QPlainTextEdit& editor = Memo1Editor();
    const QTextCursor caret = editor.textCursor();
    EXPECT_EQ(caret.blockNumber(), std::stoi(GetParam()) - 1);
    EXPECT_TRUE(caret.atEnd());
    EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect())) << "N! is out of view";
}

INSTANTIATE_TEST_SUITE_P(Numbers, TForm1ShowsTheAnswer, testing::Values("1", "30", "5000"));

TEST_F(TForm1Fixture, AFailedPressMovesNeitherTheViewNorTheCaret)
{
    Enter("300");
    Press();
    QPlainTextEdit& editor = Memo1Editor();
    QTest::keyClick(&editor, Qt::Key_PageUp);
    QTest::keyClick(&editor, Qt::Key_Up);
    const int position = editor.textCursor().position();
    const int scrolled = editor.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    for (const char* entry : {"x", "5001"}) {
        Enter(entry);
        ASSERT_TRUE(PressExpectingABox().Shown) << entry;
        EXPECT_EQ(editor.textCursor().position(), position) << entry;
        EXPECT_EQ(editor.verticalScrollBar()->value(), scrolled) << entry;
    }
}

} // namespace
