#include "TLeftToRightLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr char16_t LeftToRightIsolate = 0x2066;
constexpr char16_t RightToLeftIsolate = 0x2067;
constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

// Wraps each paragraph of the part in an isolate, closing the isolates the part leaves open:
// the isolate's end closes the embeddings and overrides too. An isolate's end that the part
// has not opened would end the wrapping one early; on its own it does nothing, so it goes.
// Isolates end with their paragraph, so each paragraph gets one of its own.
QString Isolated(QStringView part)
{
    QString drawn;
    drawn.reserve(part.size() + 2);
    bool inside = false;
    qsizetype open = 0;
    const auto close = [&] {
        if (!inside) return;
        drawn.append(QString(open + 1, QChar(PopDirectionalIsolate)));
        inside = false;
        open = 0;
    };
    for (const QChar c : part) {
        if (c.direction() == QChar::DirB) {
            close();
            drawn += c;
            continue;
        }
        if (!inside) {
            drawn += QChar(FirstStrongIsolate);
            inside = true;
        }
        switch (c.unicode()) {
        case LeftToRightIsolate:
        case RightToLeftIsolate:
        case FirstStrongIsolate: ++open; break;
        case PopDirectionalIsolate:
            if (open == 0) continue;
            --open;
            break;
        default: break;
        }
        drawn += c;
    }
    close();
    return drawn;
}

} // namespace

void TLeftToRightLabel::IsolateWhenDrawn(qsizetype start, qsizetype length)
{
    FIsolated.append({start, length});
    update();
}

QString TLeftToRightLabel::DrawnText() const
{
    QString drawn = text();
    auto ranges = FIsolated;
    // From the last, so that what is inserted leaves the earlier ranges where they were.
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [start, length] : ranges) {
        const qsizetype from = std::clamp<qsizetype>(start, 0, drawn.size());
        const qsizetype size = std::clamp<qsizetype>(length, 0, drawn.size() - from);
        drawn.replace(from, size, Isolated(QStringView(drawn).mid(from, size)));
    }
    return drawn;
}

int TLeftToRightLabel::DrawFlags() const
{
    int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment()) | Qt::TextForceLeftToRight);
    if (wordWrap()) flags |= Qt::TextWordWrap;
    return flags;
}

QSize TLeftToRightLabel::SizeWithin(int width) const
{
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const int available = width < 0 ? QWIDGETSIZE_MAX : std::max(width - margins.left() - margins.right(), 0);
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, available, QWIDGETSIZE_MAX), DrawFlags(), DrawnText());
    return bounds.size().grownBy(margins);
}

QSize TLeftToRightLabel::sizeHint() const
{
    // A wrapped text has no width of its own; Qt's label picks one.
    return wordWrap() ? QLabel::sizeHint() : SizeWithin(-1);
}

QSize TLeftToRightLabel::minimumSizeHint() const
{
    return wordWrap() ? QLabel::minimumSizeHint() : SizeWithin(-1);
}

int TLeftToRightLabel::heightForWidth(int width) const
{
    return wordWrap() ? SizeWithin(width).height() : QLabel::heightForWidth(width);
}

void TLeftToRightLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), DrawFlags(), palette(), isEnabled(), DrawnText(), foregroundRole());
}
