#include "TForm.h"

#include "QtPrivate.h"
#include "TAnnouncement.h"
#include "TFormWindow.h"
#include "TOpenFixedFrame.h"

#include <QWidget>

#include <vector>

namespace {

// The library's interfaces have to be in place before the window exists.
std::unique_ptr<QWidget> MakeWindow()
{
    InstallAccessibility();
    return std::make_unique<TFormWindow>();
}

// Without a meta-object of its own a keeper is found by its C++ type: Qt's findChild would
// take any child for one.
TOpenFixedFrame* FrameKeeperOf(const QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* keeper = dynamic_cast<TOpenFixedFrame*>(child)) return keeper;
    return nullptr;
}

} // namespace

TForm::TForm(TComponent* owner) : TControl(owner, MakeWindow())
{
    Widget()->setAttribute(Qt::WA_QuitOnClose);
}

TForm::~TForm() = default;

std::string TForm::Caption() const
{
    const QWidget* window = Widget();
    return window ? window->windowTitle().toStdString() : std::string();
}

void TForm::SetCaption(std::string_view caption)
{
    if (QWidget* window = Widget()) window->setWindowTitle(ToQString(caption));
}

// Left and Top place the outer frame, as move() does for a window; the client size is set
// first so that the frame is measured around it.
void TForm::ApplyBounds()
{
    if (!Widget()) return;
    QWidget& window = *Widget();
    // Qt gives every window with a title a system menu, asked or not, and re-creates (so hides)
    // a window asked for flags other than those it keeps: asking for the menu too leaves a
    // window laid out again as it is.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (HasBorderIcon("biMinimize")) flags |= Qt::WindowMinimizeButtonHint;
    if (HasBorderIcon("biMaximize") && FSizeable) flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);

    const QSize client = FClientWidth > 0 ? QSize(FClientWidth, FClientHeight) : QSize(FWidth, FHeight);
    // One keeper of the frame at most: a second would fight the first over the size.
    delete FrameKeeperOf(window);
    if (FSizeable) window.resize(client);
    else if (IsNativeWayland()) new TOpenFixedFrame(window, client);
    else window.setFixedSize(client);
    window.move(FLeft, FTop);
}

// Chains the controls that take the focus by TabOrder and gives the focus to the first.
void TForm::ApplyTabOrder()
{
    const std::vector<TControl*> order = ControlsInTabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    if (!order.empty()) order.front()->Widget()->setFocus();
}
