#pragma once

// One-line texts to assistive technology: the ratings' fields and the
// read-only values (the parameters). Qt's own interface for a line edit
// reports its text attributes as one empty run per character, and a screen
// reader that joins the runs reads "1460" as "146"; these report one plain
// run, and keep word and character queries at the end of the text within it.
// A read-only value is a focusable text whose text is the value shown, its
// row the label that names it, its unit its description.

#include <QAccessibleWidget>

class QLabel;
class QLineEdit;

namespace ui {

// Marks a label as a read-only value: a keyboard stop, read whole.
void makeReadOnlyValue(QLabel* value, const QString& unit);
bool isReadOnlyValue(const QObject* object);

// What the two kinds share: one line of text, no attributes.
class AccessibleLine : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleLine(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // The value is the line shown.
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    virtual QString line() const = 0;
    // Where the line's text starts inside the widget.
    virtual QRect textArea() const;

private:
    int m_cursor = 0;
};

class AccessibleValue : public AccessibleLine {
public:
    explicit AccessibleValue(QLabel* value);

    QAccessible::State state() const override;

protected:
    QString line() const override;
};

class AccessibleLineEdit : public AccessibleLine, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int offsetAtPoint(const QPoint& point) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    QString line() const override;
    QRect textArea() const override;

private:
    QLineEdit* edit() const;
};

} // namespace ui
