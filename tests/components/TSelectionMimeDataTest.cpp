/*
 * Checks that the mime data reads a selection's plain text from the document on the first request,
 * then answers from what it kept. Each test builds it over a QTextDocument and changes or destroys
 * that document around the reads.
 */
#include "TSelectionMimeData.h"

#include "LineSelection.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TSelectionMimeData, OffersThePlainTextOfTheSelectionAlone)
{
    QTextDocument document("1!=1\n2!=2\n3!=6");
    const TSelectionMimeData mime(LineSelection(document, 0, 1));
    EXPECT_EQ(mime.formats(), QStringList{"text/plain"});
    EXPECT_FALSE(mime.hasHtml());
    EXPECT_EQ(mime.text().toStdString(), "1!=1\n2!=2");
    EXPECT_EQ(mime.data("text/plain").toStdString(), "1!=1\n2!=2");
    EXPECT_TRUE(mime.data("text/html").isEmpty());
}

TEST(TSelectionMimeData, ReadsTheTextWhenFirstAskedAndKeepsIt)
{
    QTextDocument document("1!=1\n2!=2");
    const TSelectionMimeData mime(LineSelection(document, 1, 1));
    // Moves the selected line from position 5 to 10 before anything is read.
    QTextCursor(&document).insertText("0!=1\n");
    EXPECT_EQ(mime.text().toStdString(), "2!=2") << "the selection follows the text until it is read";
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // Lands where the selection ends, so reading the document again could give "2!=20".
    end.insertText("0");
    EXPECT_EQ(mime.text().toStdString(), "2!=2") << "and is kept once read";
}

TEST(TSelectionMimeData, IsEmptyOnceTheTextIsGone)
{
    auto document = std::make_unique<QTextDocument>("1!=1");
    const TSelectionMimeData mime(LineSelection(*document, 0, 0));
    document.reset();
    EXPECT_TRUE(mime.text().isEmpty());
}

} // namespace
