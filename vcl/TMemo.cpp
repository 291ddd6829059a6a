#include "TMemo.h"

#include <QPlainTextEdit>

TMemo::TMemo(TComponent* owner)
    : TControl(owner, std::make_unique<QPlainTextEdit>()), FLines(*static_cast<QPlainTextEdit*>(Widget()))
{
    QPlainTextEdit& editor = *Editor();
    editor.setTabChangesFocus(true);
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A long factorial is one word: breaking anywhere fills every screen line, where the
    // default would break it after the "!" and leave the first screen line nearly empty.
    editor.setWordWrapMode(QTextOption::WrapAnywhere);
}

QPlainTextEdit* TMemo::Editor() const
{
    return static_cast<QPlainTextEdit*>(Widget());
}

bool TMemo::SetProperty(std::string_view name, const TFormValue& value)
{
    if (name != "Lines.Strings") return TControl::SetProperty(name, value);
    TStrings& lines = Lines();
    lines.BeginUpdate();
    lines.Clear();
    for (const std::string& line : std::get<TFormStrings>(value).Lines) lines.Add(line);
    lines.EndUpdate();
    return true;
}
