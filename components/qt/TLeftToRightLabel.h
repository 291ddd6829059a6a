#pragma once

#include "ErrorBoxText.h"

#include <QLabel>

#include <vector>

// A plain-text label laid out left to right whatever its text: QLabel takes the direction from
// the first strong character, so a text opening with a right-to-left mark would read from its
// end. Parts of the text that came from outside can be drawn isolated, so that bidirectional
// controls in them rearrange only themselves; text() stays as it was set.
class TLeftToRightLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The UTF-16 range [start, start + length) of the text; ranges must not overlap.
    void IsolateWhenDrawn(qsizetype start, qsizetype length);
    // The text as it is drawn.
    QString DrawnText() const;

    // Measured as drawn: reordering by the text's own controls can change its kerning.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int DrawFlags() const;
    // The size of the drawn text within the width (no bound below 0), margins included.
    QSize SizeWithin(int width) const;

    std::vector<TTextRange> FIsolated;
};
