#include "TErrorBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TErrorBox, ShowsTheTextAsTypedWithTheStopIconAndOkOnly)
{
    TErrorBox box("Factorial", "'<b>x</b>' is not a valid integer value.", nullptr);
    const auto* text = box.findChild<QLabel*>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), "'<b>x</b>' is not a valid integer value.");
    EXPECT_EQ(box.windowTitle(), "Factorial");
    EXPECT_FALSE(box.findChild<QLabel*>("icon")->pixmap().isNull());
    EXPECT_EQ(box.findChild<QDialogButtonBox*>("buttons")->standardButtons(), QDialogButtonBox::Ok);
}

TEST(TErrorBox, AMessageTallerThanTheScreenScrolls)
{
    QStringList words;
    for (int i = 0; i < 6553; ++i) words << "слово";
    TErrorBox box("Factorial", words.join(' '), nullptr);
    box.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    EXPECT_LE(box.frameGeometry().width(), screen.width());
    EXPECT_GT(box.findChild<QScrollArea*>("scroll")->verticalScrollBar()->maximum(), 0);
}

TEST(TErrorBox, CtrlCCopiesTitleAndText)
{
    TErrorBox box("Factorial", "'x' is not a valid integer value.", nullptr);
    box.show();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("\nFactorial\n")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\n'x' is not a valid integer value.\n")) << copied.toStdString();
}

} // namespace
