/*
 * Checks the error box from outside: its text, icon, frame and place on the screen, the keys it
 * answers, how its modal loop ends, and what it gives to assistive technology and the clipboard.
 * The tests find the inner widgets by object name, so those names are part of what the box has to
 * keep. Keys are sent to the focused widget, which is why tests that type first make the box
 * active. The native Wayland tests skip themselves elsewhere.
 */
#include "TErrorBox.h"

#include "ErrorBoxText.h"
#include "QtPrivate.h"
#include "ShowActive.h"
#include "TableRow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Title = "Factorial";

// 6553 words of 5 letters and 6552 spaces make 39317 characters, enough to need scrolling.
QString LongMessage()
{
    QStringList words;
    for (int i = 0; i < 6553; ++i) words << "слово";
    return words.join(' ');
}

QPushButton* OkOf(const TErrorBox& box)
{
    return box.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok);
}

TEST(TErrorBox, ShowsTheTextAsTypedWithTheStopIconAndOkOnly)
{
    TErrorBox box(Title, "'<b>x</b>' is not a valid integer value.", nullptr);
    const auto* text = box.findChild<QLabel*>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    // The tags must come back as typed characters. With rich text they would vanish and the x
    // would turn bold.
    EXPECT_EQ(text->text(), "'<b>x</b>' is not a valid integer value.");
    EXPECT_EQ(box.windowTitle(), Title);
    EXPECT_FALSE(box.findChild<QLabel*>("icon")->pixmap().isNull());
    EXPECT_EQ(box.findChild<QDialogButtonBox*>("buttons")->standardButtons(), QDialogButtonBox::Ok);
}

TEST(TErrorBox, AMessageTallerThanTheScreenScrolls)
{
    TErrorBox box(Title, LongMessage(), nullptr);
    // Shown first, since the frame and the scroll range are settled by showing the box.
    box.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    EXPECT_LE(box.frameGeometry().width(), screen.width());
    // A maximum above 0 means that the text is taller than its viewport, so the box was limited
    // and the rest can be scrolled to.
    EXPECT_GT(box.findChild<QScrollArea*>("scroll")->verticalScrollBar()->maximum(), 0);
}

// Qt lets the close button bring its system menu; nothing else is asked of the window manager.
TEST(TErrorBox, IsAModalDialogWithATitleAndACloseButtonOnly)
{
    TErrorBox box(Title, "'x' is not a valid integer value.", nullptr);
    const Qt::WindowFlags flags = box.windowFlags();
    // The mask leaves only the window type, so the hints checked below cannot disturb the
    // comparison.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    // testFlags above asks for all of its flags; this asks that not one of these is set.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint));
    EXPECT_TRUE(box.isModal());
}

TEST(TErrorBox, BelongsToItsOwnerAndStandsCentredOverIt)
{
    QWidget owner;
    owner.setGeometry(120, 90, 420, 380);
    // The owner is shown before the box, so that it has a platform window for the box to be tied
    // to.
    owner.show();
    TErrorBox box(Title, "'x' is not a valid integer value.", &owner);
    box.show();
    // The box has a parent widget and is still a window of its own, not a child drawn inside the
    // owner.
    EXPECT_TRUE(box.isWindow());
    EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
    // One pixel in all, across and down together, is allowed for the rounding of whole-number
    // centres.
    EXPECT_LE((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 1)
        << box.frameGeometry().x() << "," << box.frameGeometry().y();
}

TEST(TErrorBox, TabReachesOnlyTheButton)
{
    // The long message makes the scroll area really scroll, which is when it would be likeliest to
    // take a place in the tab order.
    TErrorBox box(Title, LongMessage(), nullptr);
    ASSERT_TRUE(ShowActive(box));
    QPushButton* ok = OkOf(box);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), ok) << QTest::toString(key);
    }
}

TEST(TErrorBox, TheArrowsAndPageKeysScrollALongMessageFromTheButton)
{
    TErrorBox box(Title, LongMessage(), nullptr);
    ASSERT_TRUE(ShowActive(box));
    const QScrollBar& bar = *box.findChild<QScrollArea*>("scroll")->verticalScrollBar();
    // The range must leave room for a page and a line. Otherwise the bar would stop at its maximum
    // and the expected values below would not hold.
    ASSERT_GT(bar.maximum(), bar.pageStep() + bar.singleStep());
    const int page = bar.pageStep();
    const int line = bar.singleStep();
    // Each value follows from the step before. With a page of 300 and a line of 20 the bar stands
    // at 300, 320, 300 and then 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageDown, page}, {Qt::Key_Down, page + line}, {Qt::Key_Up, page}, {Qt::Key_PageUp, 0}};
    for (const auto& [key, value] : steps) {
        // The focus stays on the button throughout, so the keys reach the scroll bar only if the
        // box passes them on.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(bar.value(), value) << QTest::toString(key);
    }
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), OkOf(box));
}

// A key and the dialog result it has to leave behind.
struct Closing : TTableRow {
    Qt::Key Key;
    QDialog::DialogCode Result;
};

class TErrorBoxCloses : public testing::TestWithParam<Closing> {};

TEST_P(TErrorBoxCloses, OnTheKey)
{
    TErrorBox box(Title, LongMessage(), nullptr);
    ASSERT_TRUE(ShowActive(box));
    // The box is only shown here, not run with exec, so the result is read from the box itself.
    QTest::keyClick(QApplication::focusWidget(), GetParam().Key);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), GetParam().Result);
}

INSTANTIATE_TEST_SUITE_P(Keys, TErrorBoxCloses, testing::Values(
    Closing{{"Space"}, Qt::Key_Space, QDialog::Accepted},
    Closing{{"Return"}, Qt::Key_Return, QDialog::Accepted},
    Closing{{"Enter"}, Qt::Key_Enter, QDialog::Accepted},
    Closing{{"Escape"}, Qt::Key_Escape, QDialog::Rejected}),
    RowName);

// Something that ends the running box, and what exec must then return.
struct Ending : TTableRow {
    std::function<void(TErrorBox&)> End;
    QDialog::DialogCode Result;
};

class TErrorBoxRuns : public testing::TestWithParam<Ending> {};

// The box runs its own loop, modal for the whole application, until something ends it.
TEST_P(TErrorBoxRuns, ModalUntilEnded)
{
    TErrorBox box(Title, "'x' is not a valid integer value.", nullptr);
    bool active = false;
    QWidget* modal = nullptr;
    // Queued before exec, so it fires inside the loop that exec starts. With the box as its
    // context it cannot fire after the box has gone.
    QTimer::singleShot(0, &box, [&] {
        active = QTest::qWaitForWindowActive(&box);
        // Read before End is called, as the box stops being the modal widget once it closes.
        modal = QApplication::activeModalWidget();
        GetParam().End(box);
    });
    EXPECT_EQ(box.exec(), GetParam().Result);
    EXPECT_TRUE(active);
    EXPECT_EQ(modal, &box);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Only Return accepts. Closing or merely hiding the box ends its loop as well, and counts as
// rejected; a hide that left the loop running would hang the test.
INSTANTIATE_TEST_SUITE_P(Ends, TErrorBoxRuns, testing::Values(
    Ending{{"Return"}, [](TErrorBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, QDialog::Accepted},
    Ending{{"Escape"}, [](TErrorBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, QDialog::Rejected},
    Ending{{"Close"}, [](TErrorBox& box) { box.close(); }, QDialog::Rejected},
    Ending{{"Hide"}, [](TErrorBox& box) { box.hide(); }, QDialog::Rejected}),
    RowName);

// A window manager may minimise a dialog whatever it asks for; the box comes straight back.
TEST(TErrorBox, CannotBeMinimisedAway)
{
    TErrorBox box(Title, "'x' is not a valid integer value.", nullptr);
    box.show();
    box.setWindowState(Qt::WindowMinimized);
    // Gives the state change, and whatever the box does in answer to it, a turn in the event loop
    // before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.isMinimized());
    EXPECT_TRUE(box.isVisible());
}

// On native Wayland, where the box draws its frame itself; components_tests.ErrorBoxOnWayland runs
// these under weston.
TEST(TErrorBoxOnNativeWayland, DrawsATitleBarWithACloseButtonOnly)
{
    if (!IsNativeWayland()) GTEST_SKIP() << "for native Wayland";
    TErrorBox box(Title, "'x' is not a valid integer value.", nullptr);
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint)) << "Qt's own frame would add minimise and maximise";
    const auto* bar = box.findChild<QWidget*>("titleBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->findChild<QLabel*>("title")->text(), Title);
    const auto buttons = bar->findChildren<QAbstractButton*>();
    // Exactly one button, so the title bar offers nothing for minimising or maximising. The assert
    // also guards the use of front() below.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->objectName(), "close");
    box.show();
    // The box draws this button itself, so its click has to be tried: it must hide the box and
    // reject it as Escape does.
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
}

// A minimised window on Wayland is the compositor's until it is shown anew: the box comes
// back with the keyboard, still in its loop.
TEST(TErrorBoxOnNativeWayland, ComesBackFromAMinimiseWithTheKeyboard)
{
    if (!IsNativeWayland()) GTEST_SKIP() << "for native Wayland";
    TErrorBox box(Title, "'x' is not a valid integer value.", nullptr);
    bool active = false;
    bool back = false;
    QTimer::singleShot(0, &box, [&] {
        active = QTest::qWaitForWindowActive(&box);
        if (active) {
            // Done only once the box is active; otherwise the wait for it to lose the keyboard
            // would succeed at once and prove nothing.
            box.setWindowState(Qt::WindowMinimized);
            // Gone from the keyboard, then back to it.
            back = QTest::qWaitFor([&] { return !box.isActiveWindow(); }) &&
                   QTest::qWaitFor([&] { return box.isActiveWindow(); });
        }
        // From the box's own loop, once this has returned to it: a loop told to end ends first.
        QTimer::singleShot(0, &box, [&box] {
            // With no focused widget the key goes to the box itself, so that the loop still gets
            // its Return and the test can end.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key_Return);
        });
    });
    // Accepted can only come from that Return. If coming back had hidden the box in a way that
    // ended its loop, exec would already have returned Rejected.
    EXPECT_EQ(box.exec(), QDialog::Accepted) << "the box's loop ended before OK";
    EXPECT_TRUE(active);
    EXPECT_TRUE(back) << "the box did not come back with the keyboard";
}

struct Message : TTableRow {
    const char* Text;
};

// Shared by the accessibility and clipboard tests: characters that could be lost or changed on the
// way, such as an invisible direction mark, markup and a line break.
const auto Messages = testing::Values(
    Message{{"Plain"}, "'x' is not a valid integer value."},
    Message{{"RightToLeftMark"}, "'\u200F3' is not a valid integer value."},
    Message{{"Hebrew"}, "'\u05D0' is not a valid integer value."},
    Message{{"Markup"}, "'<b>x</b>&amp;' is not a valid integer value."},
    Message{{"TwoLines"}, "'1\n2' is not a valid integer value."});

class TErrorBoxCarries : public testing::TestWithParam<Message> {};

// Qt's message box is an alert named by its title; the message is the text of the label
// inside it, and only there: a description repeating it is read twice.
TEST_P(TErrorBoxCarries, TheMessageByteForByteToAssistiveTechnology)
{
    const QString message = QString::fromUtf8(GetParam().Text);
    TErrorBox box(Title, message, nullptr);
    // A window's name is read from its platform window (Qt 6.11), as a screen reader reads
    // a window that exists.
    box.winId();
    // Looked up after the platform window exists, because the name is compared with the title
    // below.
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), Title);
    EXPECT_EQ(alert->text(QAccessible::Description), "");
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(box.findChild<QLabel*>("text"));
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    // The label's name must equal the whole message, so a dropped U+200F or a decoded &amp; would
    // fail here.
    EXPECT_EQ(label->text(QAccessible::Name), message);
}

TEST_P(TErrorBoxCarries, TheMessageByteForByteOnCtrlC)
{
    const QString message = QString::fromUtf8(GetParam().Text);
    TErrorBox box(Title, message, nullptr);
    ASSERT_TRUE(ShowActive(box));
    // Cleared so that an old copy cannot pass for the new one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // The expected text is built by RuledCopy from the same title and message, so this checks that
    // the box copies in that layout with no character changed.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(RuledCopy(ToUtf16(Title), ToUtf16(message), {u"\n", u""})));
}

INSTANTIATE_TEST_SUITE_P(Messages, TErrorBoxCarries, Messages, RowName);

// The topmost row with ink in the columns [from, to] of the image; the image's height for none.
int InkTop(const QImage& image, int from, int to)
{
    // Goes down row by row, so the first dark pixel found is the topmost. Ink is a grey value
    // below 128 out of 255. Both column ends are included, so to must be less than the image's
    // width.
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x <= to; ++x)
            if (qGray(image.pixel(x, y)) < 128) return y;
    // One past the last row, so a caller can test for ink with a plain "less than height".
    return image.height();
}

class TErrorBoxLaysOut : public testing::TestWithParam<Message> {};

// Left to right, the opening apostrophe stands at the left and the full stop at the right:
// the apostrophe's ink starts higher than the full stop's.
TEST_P(TErrorBoxLaysOut, TheMessageLeftToRight)
{
    TErrorBox box(Title, QString::fromUtf8(GetParam().Text), nullptr);
    box.show();
    const QImage image = box.findChild<QLabel*>("text")->grab().toImage();
    // Starts beyond the right edge, with right at -1, so an image without ink leaves left greater
    // than right and the assert below fails.
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        if (InkTop(image, x, x) < image.height()) {
            // Columns are visited from left to right, so left keeps the first one with ink and
            // right ends as the last.
            left = std::min(left, x);
            right = x;
        }
    ASSERT_LT(left, right) << "no text painted";
    // Rows count downwards, so the smaller number is higher. An apostrophe from row 3 and a full
    // stop from row 12 give 3 < 12. Laid out from right to left the full stop would stand at the
    // left and the comparison would turn round. Two columns are taken at each end, which the
    // assert keeps inside the image.
    EXPECT_LT(InkTop(image, left, left + 1), InkTop(image, right - 1, right));
}

// Messages without a line break only, since the heights are compared as those of one line. The
// Hebrew and Arabic letters and the mark are the ones that could turn the whole line round.
INSTANTIATE_TEST_SUITE_P(Messages, TErrorBoxLaysOut, testing::Values(
    Message{{"Plain"}, "'x' is not a valid integer value."},
    Message{{"RightToLeftMark"}, "'\u200F3' is not a valid integer value."},
    Message{{"Hebrew"}, "'\u05D0' is not a valid integer value."},
    Message{{"Arabic"}, "'\u0627' is not a valid integer value."}),
    RowName);

} // namespace
