#include "TErrorBox.h"

#include "ErrorBoxText.h"
#include "QtPrivate.h"
#include "TLeftToRightLabel.h"
#include "TTitleBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Plain line breaks, and the button's text alone.
constexpr TRuledCopyLayout CopyLayout{u"\n", u""};

// A dialog with a title and a close button. On native Wayland Qt's own frame would add
// minimise and maximise whatever the flags say, so there the box draws a frame of its own.
Qt::WindowFlags BoxFlags()
{
    // Qt drops the frameless hint from flags that ask for buttons.
    if (IsNativeWayland()) return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// The library's interfaces have to be in place before the dialog exists.
QWidget* WithAccessibility(QWidget* parent)
{
    InstallAccessibility();
    return parent;
}

bool IsScrollKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

TErrorBox::TErrorBox(const QString& title, const QString& text, QWidget* parent)
    : QDialog(WithAccessibility(parent), BoxFlags()), FText(text)
{
    setWindowTitle(title);
    setModal(true);
    // No description: a screen reader reads the label inside an alert, and would read a
    // description repeating it a second time.

    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    FMessage = new TLeftToRightLabel(text, this);
    FMessage->setObjectName("text");
    FMessage->setTextFormat(Qt::PlainText);

    // Bounded like Qt's own message box in width, and in height by the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const int maxWidth = std::clamp(available.width() - 480, 300, 1000);
    const int maxHeight = std::max(available.height() * 2 / 3, 100);
    int width = FMessage->sizeHint().width();
    if (width > maxWidth) {
        FMessage->setWordWrap(true);
        width = maxWidth;
    }
    const int wrapped = FMessage->heightForWidth(width);
    const int height = wrapped > 0 ? wrapped : FMessage->sizeHint().height();

    FScroll = new QScrollArea(this);
    FScroll->setObjectName("scroll");
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setWidgetResizable(true);
    FScroll->setWidget(FMessage);
    FScroll->setBackgroundRole(QPalette::Window);
    // It would take the focus without showing it; the box scrolls it from the button instead.
    FScroll->setFocusPolicy(Qt::NoFocus);
    const int scrollBar = height > maxHeight ? FScroll->verticalScrollBar()->sizeHint().width() : 0;
    FScroll->setMinimumSize(width + scrollBar, std::min(height, maxHeight));
    FScroll->setMaximumHeight(maxHeight);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName("buttons");
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->installEventFilter(this);

    QWidget* body = this;
    if (OwnFrame()) {
        auto* frame = new QVBoxLayout(this);
        frame->setContentsMargins(1, 1, 1, 1);
        frame->setSpacing(0);
        frame->addWidget(new TTitleBar(*this));
        body = new QWidget(this);
        frame->addWidget(body);
        frame->setSizeConstraint(QLayout::SetFixedSize);
    }
    auto* column = new QVBoxLayout(body);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(icon);
    row->addSpacing(8);
    row->addWidget(FScroll, 1);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

TErrorBox::~TErrorBox()
{
    // Deleted from inside its own loop (its owner went): the loop ends with the box.
    if (FLoop) FLoop->exit();
}

bool TErrorBox::OwnFrame() const
{
    return windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TErrorBox::paintEvent(QPaintEvent* event)
{
    AtQtBoundary([this, event] {
        QDialog::paintEvent(event);
        if (!OwnFrame()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    });
}

void TErrorBox::setVisible(bool visible)
{
    AtQtBoundary([this, visible] {
        if (visible && !isVisible() && parentWidget()) CentreOver(*parentWidget()->window());
    });
    QDialog::setVisible(visible);
    if (!visible && FLoop) FLoop->exit();
}

// QDialog's own loop ends whenever the box is hidden, in Qt 6.8 even past QDialog::setVisible,
// and ComeBack has to hide the box on Wayland to show it anew. So the box runs its loop
// itself, and ends it where QDialog would but there: when it is done, hidden by setVisible
// (hide(), close()), or deleted.
int TErrorBox::exec()
{
    if (FLoop) {
        qWarning("TErrorBox::exec: the box is already running");
        return -1;
    }
    const bool wasModal = testAttribute(Qt::WA_ShowModal);
    const QPointer<TErrorBox> alive = this;
    // However the loop ends, the box is left as it was found.
    const auto restore = qScopeGuard([&] {
        if (!alive) return;
        FLoop = nullptr;
        setAttribute(Qt::WA_ShowModal, wasModal);
    });
    return AtQtBoundary(
        [&] {
            setAttribute(Qt::WA_ShowModal, true);
            setResult(Rejected);
            QEventLoop loop;
            FLoop = &loop;
            connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
            show();
            // Done already while it was being shown: a loop told to end before it runs would not.
            if (alive && isVisible()) loop.exec(QEventLoop::DialogExec);
            return alive ? result() : int(Rejected);
        },
        int(Rejected));
}

// Qt's own placement works out where the frame should go and hands it on, on X11, as the
// client area's place: the box stood a title bar too high. Here the frame is centred over the
// owner's, taken to be as wide as the owner's own (one window manager draws both), and kept
// on the owner's screen.
void TErrorBox::CentreOver(const QWidget& owner)
{
    adjustSize();
    const QRect ownerFrame = owner.frameGeometry();
    const QRect ownerClient = owner.geometry();
    const QMargins frame(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                         ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    QRect box(QPoint(), size().grownBy(frame));
    box.moveCenter(ownerFrame.center());
    const QRect screen = owner.screen()->availableGeometry();
    box.moveLeft(std::clamp(box.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - box.width())));
    box.moveTop(std::clamp(box.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - box.height())));
    setGeometry(box.marginsRemoved(frame));
}

void TErrorBox::IsolateWhenDrawn(qsizetype start, qsizetype length)
{
    FMessage->IsolateWhenDrawn(start, length);
}

QAccessibleInterface* TErrorBox::CreateAccessibleInterface()
{
    return AtQtBoundary([this]() -> QAccessibleInterface* { return new QAccessibleWidget(this, QAccessible::AlertMessage); });
}

QString TErrorBox::ClipboardText() const
{
    const QString title = windowTitle();
    return ToQString(RuledCopy(ToUtf16(title), ToUtf16(FText), CopyLayout));
}

// The button would move the focus on the arrows, and there is nowhere else for it to go:
// they and PageUp/PageDown scroll the message.
bool TErrorBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsScrollKey(static_cast<QKeyEvent*>(event)->key())) {
        QCoreApplication::sendEvent(FScroll, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A copy without the memory for it copies nothing.
void TErrorBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        AtQtBoundary([this] { QGuiApplication::clipboard()->setText(ClipboardText()); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// Announced as Qt's own message box announces itself (AT-SPI has no such event; other
// platforms' bridges sound and report it).
void TErrorBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    AtQtBoundary([this] {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
}

// A window manager that offers to minimise a dialog anyway (openbox and kwin do, whatever
// the window asks for) would hide the box and its owner with it; the box comes straight back,
// and asks for the activation too, which kwin would otherwise leave with nobody.
void TErrorBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        AtQtBoundary([this] { QMetaObject::invokeMethod(this, [this] { ComeBack(); }, Qt::QueuedConnection); });
}

void TErrorBox::ComeBack()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Wayland has no way back from a minimise but a new window: the box is shown anew,
    // past setVisible, whose hiding would end the box's loop.
    if (IsNativeWayland() && isVisible()) {
        QWidget::setVisible(false);
        QWidget::setVisible(true);
    }
    raise();
    activateWindow();
}
