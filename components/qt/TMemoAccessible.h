#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QPlainTextEdit;

// The text area as assistive technology reads it: Qt's own interface for the editor, but a
// line is one of the text's lines (a block) however the screen wraps it, so a screen reader
// reads a long line whole. Word and character boundaries, editing and the rest stay Qt's.
// Qt's widget interfaces are not public API, so this wraps the one Qt builds; Qt's cache owns
// both and deletes both with the editor, so this one finds Qt's by its id, never keeps it.
class TMemoAccessible final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // For a factory: nullptr when Qt has no text interface for the editor.
    static QAccessibleInterface* Create(QPlainTextEdit& editor);

    // Qt's own interface for the editor; null once Qt's cache has deleted it.
    QAccessibleInterface* Wrapped() const;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    void virtual_hook(int id, void* data) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TMemoAccessible(QPlainTextEdit& editor, QAccessible::Id qt);

    QAccessibleTextInterface* QtText() const;
    // Whether the offset is one of the text's, where a line is ours to answer.
    bool InText(int offset) const;

    QPointer<QPlainTextEdit> FEditor;
    QAccessible::Id FQt;
};
