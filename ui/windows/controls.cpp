/*
 * Builds and adjusts the small Qt controls that the windows share: raised text panels, shaded
 * output fields, read-only values that the mouse can select, a copy-table command, and fixed-size
 * window frames. Selectable values take two steps. makeSelectable installs a filter that turns
 * mouse selection on at the first press, and showSelectable turns it off again before each new
 * text. setInteraction keeps each label's focus policy through both steps. A second filter
 * swallows a label's focus events, so the label keeps the layout it had.
 */
#include "ui/windows/controls.h"

#include "ui/windows/forms.h"

#include "workflow/window_texts.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

namespace ui {

QLabel* makeTextPanel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                      std::optional<QColor> textColour)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    if (textColour)
        setTextColour(panel, *textColour);
    return panel;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // Returns early only when the fill is on and the colour matches, so the same shade shown again
    // on every redraw does not set a new palette.
    if (widget->autoFillBackground() && widget->palette().color(QPalette::Window) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void showShade(QWidget* field, workflow::CellShade shade)
{
    switch (shade) {
    case workflow::CellShade::Initial:
        // Only the fill goes off; the palette keeps its last colour. The early return in
        // setBackground needs the fill to be on, so a later Cleared or Filled turns the fill back
        // on.
        field->setAutoFillBackground(false);
        break;
    case workflow::CellShade::Cleared:
        setBackground(field, silver);
        break;
    case workflow::CellShade::Filled:
        setBackground(field, Qt::white);
        break;
    }
}

namespace {

// A label's interaction would set its focus policy anew; the program's
// labels keep theirs (the read-only values and the table's current cell
// are keyboard stops).
void setInteraction(QLabel* label, Qt::TextInteractionFlags flags)
{
    const Qt::FocusPolicy policy = label->focusPolicy();
    label->setTextInteractionFlags(flags);
    label->setFocusPolicy(policy);
}

// Owned by the value it watches, so it lives exactly as long.
class SelectOnPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter returns false, so the same press still reaches the label, which is now
        // selectable; the selection can begin with that press.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            setInteraction(static_cast<QLabel*>(watched), Qt::TextSelectableByMouse);
        return false;
    }
};

// Owned by the label it watches. The focus itself changes (and is told to
// assistive technology) before the label hears of it.
class PlainOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true keeps focus-in and focus-out from the label. Every other event passes
        // through.
        return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    }
};

} // namespace

void drawUnchangedWhenFocused(QLabel* label) { label->installEventFilter(new PlainOnFocus(label)); }

void makeSelectable(QLabel* value)
{
    value->installEventFilter(new SelectOnPress(value));
    value->setContextMenuPolicy(Qt::NoContextMenu);
}

void showSelectable(QLabel* value, const QString& text)
{
    // The flags are reset before the text is set, so the new text is laid out in the plain layout.
    setInteraction(value, Qt::NoTextInteraction);
    value->setText(text);
}

QAction* addCopyTableCommand(QWidget* window)
{
    // Starts disabled; whoever holds the returned action decides when it is on. The WindowShortcut
    // context makes Ctrl+C act only while this window is active.
    auto* action = new QAction(QString::fromUtf8(workflow::copyTableEntry), window);
    action->setObjectName(QStringLiteral("CopyTable"));
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window->addAction(action);
    // The window's right-click menu lists the window's own actions, this one among them.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void makeFixedWindow(QWidget* window, const QString& caption, QSize clientSize)
{
    window->setWindowTitle(caption);
    // Listing only the title, system-menu and close hints leaves out the minimise and maximise
    // buttons; setFixedSize then stops resizing.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientSize);
}

} // namespace ui
