#include "TMemo.h"

#include "Accessibility.h"
#include "TMemoEditor.h"

namespace {

std::unique_ptr<QWidget> MakeEditor()
{
    InstallAccessibility();
    auto editor = std::make_unique<TMemoEditor>();
    editor->setTabChangesFocus(true);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A long factorial is one word: breaking anywhere fills every screen line, where the
    // default would break it after the "!" and leave the first screen line nearly empty.
    editor->setWordWrapMode(QTextOption::WrapAnywhere);
    return editor;
}

} // namespace

TMemo::TMemo(TComponent* owner) : TControl(owner, MakeEditor()), FLines(*static_cast<QPlainTextEdit*>(Widget())) {}

bool TMemo::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name != "Lines.Strings") return TControl::SetProperty(name, value);
    TUpdateScope update(FLines);
    FLines.Clear();
    for (const std::string& line : std::get<TFormStrings>(value).Lines) FLines.Add(line);
    return true;
}
