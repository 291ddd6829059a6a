/*
 * Draws a label's text left to right, with the ranges given to IsolateWhenDrawn set apart.
 * Painting, unwrapped size hints and wrapped heights share DrawnText and DrawFlags, so the space
 * measured is that of the text painted.
 */
#include "TLeftToRightLabel.h"

#include "QtPrivate.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

void TLeftToRightLabel::IsolateWhenDrawn(qsizetype start, qsizetype length)
{
    // Negative values become 0 before the cast: as an unsigned size, -1 would be a huge offset.
    FIsolated.push_back({static_cast<std::size_t>(std::max<qsizetype>(start, 0)),
                         static_cast<std::size_t>(std::max<qsizetype>(length, 0))});
    update();
}

QString TLeftToRightLabel::DrawnText() const
{
    const QString shown = text();
    return ToQString(QuotesIsolated(ToUtf16(shown), FIsolated));
}

int TLeftToRightLabel::DrawFlags() const
{
    // Resolved as left to right, a leading alignment stays on the left even when the widget's own
    // direction is right to left.
    int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment()) | Qt::TextForceLeftToRight);
    if (wordWrap()) flags |= Qt::TextWordWrap;
    return flags;
}

QSize TLeftToRightLabel::SizeWithin(int width) const
{
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    // With margins of 4 on both sides, a width of 100 leaves 92 for the text; a width smaller than
    // the margins leaves 0, not a negative one.
    const int available = width < 0 ? QWIDGETSIZE_MAX : std::max(width - margins.left() - margins.right(), 0);
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, available, QWIDGETSIZE_MAX), DrawFlags(), DrawnText());
    return bounds.size().grownBy(margins);
}

QSize TLeftToRightLabel::sizeHint() const
{
    // A wrapped text has no width of its own; Qt's label picks one.
    return AtQtBoundary([this] { return wordWrap() ? QLabel::sizeHint() : SizeWithin(-1); });
}

QSize TLeftToRightLabel::minimumSizeHint() const
{
    return AtQtBoundary([this] { return wordWrap() ? QLabel::minimumSizeHint() : SizeWithin(-1); });
}

int TLeftToRightLabel::heightForWidth(int width) const
{
    return AtQtBoundary([this, width] { return wordWrap() ? SizeWithin(width).height() : QLabel::heightForWidth(width); },
                        -1);
}

// Without the memory to lay the text out, nothing is drawn.
void TLeftToRightLabel::paintEvent(QPaintEvent*)
{
    AtQtBoundary([this] {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), DrawFlags(), palette(), isEnabled(), DrawnText(),
                              foregroundRole());
    });
}
