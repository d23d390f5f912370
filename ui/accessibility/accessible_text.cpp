/*
 * Exposes one-line texts to assistive technology: labels tagged as read-only values, and line
 * edits. AccessibleLine implements the text interface over the string returned by a subclass's
 * line(). Offsets count characters of that string, and geometry comes from font metrics inside
 * textArea(). The base keeps its own cursor and no selection. AccessibleValue reads a label and
 * reports it read-only, while AccessibleLineEdit hands selection, cursor and hit testing to the
 * QLineEdit and edits by replacing its whole text.
 */
#include "ui/accessibility/accessible_text.h"

#include "ui/windows/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ui {
namespace {

const char* const readOnlyValueProperty = "motorcharReadOnlyValue";

} // namespace

void makeReadOnlyValue(QLabel* value, const QString& unit)
{
    // The property is what isReadOnlyValue tests; Tab focus makes the label a keyboard stop that a
    // mouse click does not focus, and the unit becomes its accessible description.
    value->setProperty(readOnlyValueProperty, true);
    value->setFocusPolicy(Qt::TabFocus);
    drawUnchangedWhenFocused(value);
    value->setAccessibleDescription(unit);
}

bool isReadOnlyValue(const QObject* object) { return object->property(readOnlyValueProperty).toBool(); }

QString AccessibleLine::text(QAccessible::Text kind) const
{
    // A screen reader asking for the value gets the whole line as shown.
    if (kind == QAccessible::Value)
        return line();
    return QAccessibleWidget::text(kind);
}

void* AccessibleLine::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLine::selection(int, int* startOffset, int* endOffset) const { *startOffset = *endOffset = 0; }
int AccessibleLine::selectionCount() const { return 0; }
// Dispatches virtually: the base setSelection does nothing, while AccessibleLineEdit's selects in
// the edit.
void AccessibleLine::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }
void AccessibleLine::removeSelection(int) {}
void AccessibleLine::setSelection(int, int, int) {}
// The stored cursor may lie past a text that has since shrunk; with 4 stored and the text now
// "14", this reports 2.
int AccessibleLine::cursorPosition() const { return std::min(m_cursor, characterCount()); }
void AccessibleLine::setCursorPosition(int position) { m_cursor = std::clamp(position, 0, characterCount()); }

QString AccessibleLine::text(int startOffset, int endOffset) const
{
    // A negative end means the end of the text: text(1, -1) on "1460" gives mid(1, 3), "460".
    if (endOffset < 0)
        endOffset = characterCount();
    return line().mid(startOffset, endOffset - startOffset);
}

// A line, paragraph or sentence is the whole text. At the end of the text
// there is no character or word to report.
QString AccessibleLine::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                     int* endOffset) const
{
    const int length = characterCount();
    // An offset of -2 is taken as the current cursor position.
    if (offset == -2)
        offset = cursorPosition();
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
        || boundary == QAccessible::SentenceBoundary || boundary == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = length;
        return line();
    }
    // Negative offsets and those at or past the end give an empty run at the end: offset 4 in
    // "1460" gives start = end = 4. Other offsets go to Qt's default, which works from text() and
    // characterCount().
    if (offset < 0 || offset >= length) {
        *startOffset = *endOffset = length;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
}

int AccessibleLine::characterCount() const { return static_cast<int>(line().size()); }

QRect AccessibleLine::textArea() const { return widget()->contentsRect(); }

QRect AccessibleLine::characterRect(int offset) const
{
    const QString shown = line();
    // A character outside the text has an empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QRect area = textArea();
    const QFontMetrics metrics = widget()->fontMetrics();
    // The x position is the width of the text before the offset, and the box is centred vertically
    // in the area. Offset 2 in "1460" starts after the width of "14" and is as wide as "6".
    const QRect local(area.left() + metrics.horizontalAdvance(shown.left(offset)),
                      area.top() + (area.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    // Converted to screen coordinates, as assistive technology expects.
    return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLine::offsetAtPoint(const QPoint& point) const
{
    const QString shown = line();
    const int x = widget()->mapFromGlobal(point).x() - textArea().left();
    const QFontMetrics metrics = widget()->fontMetrics();
    // Returns the first character whose right edge lies past x, so a point left of the text gives
    // 0; a point past the last character gives -1.
    for (int i = 0; i < shown.size(); ++i)
        if (metrics.horizontalAdvance(shown.left(i + 1)) > x)
            return i;
    return -1;
}

void AccessibleLine::scrollToSubstring(int, int) {}

// One run over the whole text, with no attributes.
QString AccessibleLine::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

AccessibleValue::AccessibleValue(QLabel* value) : AccessibleLine(value, QAccessible::EditableText) {}

QString AccessibleValue::line() const { return static_cast<const QLabel*>(widget())->text(); }

QAccessible::State AccessibleValue::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The role is EditableText, but the state marks it read-only and not editable; focusable
    // matches the Tab focus given by makeReadOnlyValue.
    state.readOnly = true;
    state.editable = false;
    state.focusable = true;
    state.selectableText = true;
    return state;
}

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit) : AccessibleLine(edit, QAccessible::EditableText) {}

QLineEdit* AccessibleLineEdit::edit() const { return static_cast<QLineEdit*>(widget()); }

QString AccessibleLineEdit::line() const { return edit()->text(); }

QRect AccessibleLineEdit::textArea() const
{
    // The style's contents rectangle for a line edit, less the edit's text margins, is where
    // characterRect and offsetAtPoint measure from.
    QStyleOptionFrame option;
    option.initFrom(edit());
    return edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit())
        .marginsRemoved(edit()->textMargins());
}

void AccessibleLineEdit::setText(QAccessible::Text kind, const QString& text)
{
    // Setting the value changes the edit only when it is not read-only; other kinds, or a
    // read-only edit, go to the base.
    if (kind == QAccessible::Value && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    state.focusable = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleLine::interface_cast(type);
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only selection 0 exists; its end is start plus the selected length, and with nothing
    // selected both stay 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
}

int AccessibleLineEdit::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length, so the end offset is turned into a length here.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

int AccessibleLineEdit::cursorPosition() const { return edit()->cursorPosition(); }

void AccessibleLineEdit::setCursorPosition(int position) { edit()->setCursorPosition(position); }

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    // QLineEdit's own hit testing, which accounts for scrolling and margins, replaces the
    // font-metric walk of the base.
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleLineEdit::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Splices into a copy of the text and sets it whole; a read-only edit ignores the call. On
    // "1460", replaceText(1, 2, "5") gives "1560", deleteText(0, 1) gives "460", and insertText(4,
    // "0") gives "14600".
    if (!edit()->isReadOnly())
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace ui
