// The contract tests' driver on Qt: QTest's key and mouse events to the focused widget, the
// widgets read back.
#include "TDriver.h"

#include "TControl.h"
#include "TErrorBox.h"
#include "TForm.h"

#include "ModalWatch.h"
#include "ShowActive.h"
#include "TAddressSpaceLimit.h"

#include "TApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

const std::string_view TDriver::LineBreak = "\n";
const bool TDriver::ButtonsPaintNamedColours = true;
const bool TDriver::TabSelectsTextAreas = false;
const std::string_view TDriver::BoxLineBreak = "\n";
const std::string_view TDriver::BoxButtonLine = "OK";

bool TDriver::ShowActive(TForm& form)
{
    return ::ShowActive(*form.Widget());
}

bool TDriver::BecomesActive(TForm& form)
{
    // Runs the event loop until the window is active, and gives false once Qt's default timeout
    // has passed, so a caller has to check the answer before sending keys.
    return QTest::qWaitForWindowActive(form.Widget());
}

bool TDriver::IsShown(const TForm& form)
{
    return form.Widget()->isVisible();
}

void TDriver::Focus(const TControl& control)
{
    // Qt::OtherFocusReason gives focus without the select-all that a line edit does when focus
    // comes by Tab or a shortcut, so a selection or caret the test has set up stays as it was.
    control.Widget()->setFocus(Qt::OtherFocusReason);
}

QWidget* TDriver::Focused()
{
    return QApplication::focusWidget();
}

void TDriver::Press(TKey key)
{
    // The focused widget is looked up at each press, so a key after Tab goes to the widget that
    // Tab moved to. Keys sent to a fixed widget would never show whether focus moved.
    switch (key) {
    case TKey::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
    case TKey::Space: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); break;
    case TKey::Return: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case TKey::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
    case TKey::Backspace: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); break;
    }
}

void TDriver::Type(std::string_view text)
{
    // QTest's own typing knows ASCII keys only; another character comes as a key with its text.
    for (const QChar character : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        // The character 'a' (0x61) goes as an ordinary key click. The letter 'я' (U+044F) is past
        // 0x7F, so it goes as Key_unknown and the widget takes it from the event's text.
        if (character.unicode() < 0x80) QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void TDriver::Click(const TControl& control)
{
    QWidget& widget = *control.Widget();
    // Eight pixels in from the left and halfway down: a widget 20 high is clicked at (8, 10). The
    // middle of a check box wider than its label would miss the part that takes clicks.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(8, widget.height() / 2));
}

std::string TDriver::ShownText(const TControl& control)
{
    // Only the two text widgets are read. Another kind of widget, or a control whose widget is
    // null, fails both casts and gives an empty string.
    const QWidget* widget = control.Widget();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget)) return area->toPlainText().toStdString();
    return {};
}

std::string TDriver::SelectedText(const TControl& control)
{
    const QWidget* widget = control.Widget();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->selectedText().toStdString();
    // A selection across lines holds Qt's paragraph separator where the text has a line break.
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
        return area->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
    return {};
}

TDriver::TPicture TDriver::Picture(const TControl& control)
{
    // Converting first gives each pixel the same layout whatever format the grab came in. RGB32
    // keeps 0xFF in the top byte, which the mask below strips: 0xFF102030 is stored as 0x102030.
    // Pixels go in row by row, so (x, y) stands at y * width + x.
    const QImage image = control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TPicture picture{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) picture.Pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return picture;
}

TDriver::TBoxSeen TDriver::ShowErrorBox(const std::exception& error)
{
    TBoxSeen seen;
    // The watch has to stand before ShowException is called, because its callback works on the box
    // while that call is showing it.
    const TModalWatch<TErrorBox> watch([&seen](TErrorBox& box) {
        // Keys reach it once it is active.
        box.activateWindow();
        // A box that never becomes active is left unread, and seen goes back unfilled.
        if (!QTest::qWaitForWindowActive(&box)) return;
        seen.Title = box.windowTitle().toStdString();
        if (const auto* text = box.findChild<QLabel*>("text")) seen.Shown = text->text().toStdString();
        // Emptied first, so that what is read back can only have come from this Ctrl+C.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        seen.Copied = QGuiApplication::clipboard()->text().toStdString();
        // Return comes last: it closes the box, after which nothing more can be read from it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Application->ShowException(error);
    return seen;
}

TDriver::TMemoryLimit::TMemoryLimit(std::int64_t moreBytes)
    : FHeld(std::make_shared<TAddressSpaceLimit>(moreBytes))
{
}

TDriver::TMemoryLimit::~TMemoryLimit() = default;

bool TDriver::TMemoryLimit::Possible()
{
    return TAddressSpaceLimit::Possible();
}
