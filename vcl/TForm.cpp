#include "TForm.h"

#include "Accessibility.h"
#include "Platform.h"
#include "QtText.h"
#include "TAnnouncement.h"
#include "TFormReader.h"
#include "TFormWindow.h"
#include "TOpenFixedFrame.h"

#include <algorithm>

namespace {

// The library's interfaces have to be in place before the window exists.
std::unique_ptr<QWidget> MakeWindow()
{
    InstallAccessibility();
    return std::make_unique<TFormWindow>();
}

} // namespace

TForm::TForm(TComponent* owner) : TControl(owner, MakeWindow())
{
    Widget()->setAttribute(Qt::WA_QuitOnClose);
}

void TForm::Announce(std::string_view text)
{
    if (!Widget()) return;
    if (!FAnnouncement) FAnnouncement = new TAnnouncement(Widget());
    FAnnouncement->Announce(ToQString(text));
}

void TForm::ReadForm(std::string_view className, const TFormBindings& bindings)
{
    LoadForm(*this, className, bindings);
}

std::string TForm::Caption() const
{
    return Widget()->windowTitle().toStdString();
}

bool TForm::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name == "Caption") Widget()->setWindowTitle(ToQString(std::get<std::string>(value)));
    else if (name == "ClientWidth") FClientWidth = std::get<std::int32_t>(value);
    else if (name == "ClientHeight") FClientHeight = std::get<std::int32_t>(value);
    else if (name == "BorderStyle") FSizeable = std::get<TFormIdent>(value).Name == "bsSizeable";
    else if (name == "BorderIcons") FBorderIcons = std::get<TFormSet>(value);
    // The layout is in pixels as it stands; the density it was made at changes nothing.
    else if (name == "PixelsPerInch" || name == "TextHeight") {}
    else return TControl::SetProperty(name, value);
    return true;
}

void TForm::Loaded()
{
    TControl::Loaded();
    ApplyTabOrder();
}

// Left and Top place the outer frame, as move() does for a window; the client size is set
// first so that the frame is measured around it.
void TForm::ApplyBounds()
{
    QWidget& window = *Widget();
    const auto has = [this](std::string_view icon) {
        return std::find(FBorderIcons.Members.begin(), FBorderIcons.Members.end(), icon) != FBorderIcons.Members.end();
    };
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (has("biSystemMenu")) flags |= Qt::WindowSystemMenuHint;
    if (has("biMinimize")) flags |= Qt::WindowMinimizeButtonHint;
    if (has("biMaximize") && FSizeable) flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);

    const QSize client = FClientWidth > 0 ? QSize(FClientWidth, FClientHeight) : QSize(FWidth, FHeight);
    if (FSizeable) window.resize(client);
    else if (IsNativeWayland()) new TOpenFixedFrame(window, client);
    else window.setFixedSize(client);
    window.move(FLeft, FTop);
}

// Chains the controls that take the focus by TabOrder and gives the focus to the first.
void TForm::ApplyTabOrder()
{
    std::vector<TControl*> order;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(&Components(i)); control && control->TabOrder() >= 0)
            order.push_back(control);
    std::stable_sort(order.begin(), order.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    if (!order.empty()) order.front()->Widget()->setFocus();
}
