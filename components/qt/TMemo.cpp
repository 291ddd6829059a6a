/*
 * Builds a memo on a TMemoEditor that wraps at the widget's width and shows no scroll bars, with a
 * TMemoLines made over the control.
 */
#include "TMemo.h"

#include "QtPrivate.h"
#include "TMemoEditor.h"
#include "TMemoLines.h"

namespace {

std::unique_ptr<QWidget> MakeEditor()
{
    // Comes before the editor is made, so that the library's accessibility is already in place for
    // it.
    InstallAccessibility();
    auto editor = std::make_unique<TMemoEditor>();
    // Tab moves on to the next control instead of typing a tab.
    editor->setTabChangesFocus(true);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return editor;
}

} // namespace

TMemo::TMemo(TComponent* owner)
    : TControl(owner, MakeEditor()), FLines(std::make_unique<TMemoLines>(*this))
{
}

void TMemo::SetWrapMode(std::string_view mode)
{
    // Between words, a word longer than the line broken where it must, is Qt's own default.
    auto* editor = static_cast<QPlainTextEdit*>(Widget());
    if (!editor) return;
    // Any mode but "wmAnywhere", an unknown one included, wraps between words.
    editor->setWordWrapMode(mode == "wmAnywhere" ? QTextOption::WrapAnywhere
                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
}
