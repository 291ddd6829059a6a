#include "TErrorBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TErrorBox::TErrorBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent), FText(text)
{
    setWindowTitle(title);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* message = new QLabel(text);
    message->setObjectName("text");
    message->setTextFormat(Qt::PlainText);

    // Bounded like Qt's own message box in width, and in height by the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const int maxWidth = std::clamp(available.width() - 480, 300, 1000);
    const int maxHeight = std::max(available.height() * 2 / 3, 100);
    int width = message->sizeHint().width();
    if (width > maxWidth) {
        message->setWordWrap(true);
        width = maxWidth;
    }
    const int wrapped = message->heightForWidth(width);
    const int height = wrapped > 0 ? wrapped : message->sizeHint().height();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(message);
    scroll->setBackgroundRole(QPalette::Window);
    const int scrollBar = height > maxHeight ? scroll->verticalScrollBar()->sizeHint().width() : 0;
    scroll->setMinimumSize(width + scrollBar, std::min(height, maxHeight));
    scroll->setMaximumHeight(maxHeight);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName("buttons");
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(8);
    row->addWidget(scroll, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QString TErrorBox::ClipboardText() const
{
    const QString rule = "---------------------------\n";
    return rule + windowTitle() + "\n" + rule + FText + "\n" + rule + "OK\n" + rule;
}

void TErrorBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(ClipboardText());
        return;
    }
    QDialog::keyPressEvent(event);
}
