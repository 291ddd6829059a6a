#include "TTitleBar.h"

#include "QtPrivate.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

// As tall as Qt's own frame draws its title bar.
constexpr int Height = 30;

} // namespace

TTitleBar::TTitleBar(QWidget& window) : QWidget(&window), FWindow(window)
{
    setObjectName("titleBar");
    setFixedHeight(Height);

    FTitle = new QLabel(window.windowTitle(), this);
    FTitle->setObjectName("title");
    FTitle->setAlignment(Qt::AlignCenter);
    FTitle->setTextFormat(Qt::PlainText);
    connect(&window, &QWidget::windowTitleChanged, FTitle, &QLabel::setText);

    auto* close = new QToolButton(this);
    close->setObjectName("close");
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    // The keyboard stays with the window's own controls; Escape closes a dialog anyway.
    close->setFocusPolicy(Qt::NoFocus);
    // Qt's translations name the button of a window's frame in this context.
    close->setAccessibleName(QCoreApplication::translate("QMdiSubWindow", "Close"));
    close->setToolTip(close->accessibleName());
    connect(close, &QToolButton::clicked, &window, &QWidget::close);

    // The title is centred over the whole bar: a space as wide as the button balances it.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->addSpacing(close->sizeHint().width());
    row->addWidget(FTitle, 1);
    row->addWidget(close);
}

void TTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && FWindow.windowHandle() && FWindow.windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
