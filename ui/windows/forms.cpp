#include "ui/windows/forms.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace ui {

void applyPixelSizes(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        const QVariant pixelSize = widget->property("pixelSize");
        if (!pixelSize.isValid())
            continue;
        // Only what the form states (family, size, weight) is the control's
        // own; the rest it keeps inheriting.
        const QFont designed = widget->font();
        QFont font;
        font.setFamilies(designed.families());
        font.setPixelSize(pixelSize.toInt());
        font.setBold(designed.bold());
        widget->setFont(font);
    }
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

namespace {

// Return (or Enter on the keypad) presses the focused button, as on every
// desktop; outside a dialog a push button takes only Space. Owned by its button.
class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        static_cast<QPushButton*>(watched)->animateClick();
        return true;
    }
};

} // namespace

void makeClickable(QPushButton* button)
{
    button->setCursor(Qt::PointingHandCursor);
    button->installEventFilter(new ReturnPresses(button));
}

void moveToEndOfTabOrder(QWidget* part)
{
    // A widget given a parent joins the end of its window's chain, with its
    // children in their order; so does one given its own parent again. On its
    // way it was a window, which left it the program's font instead of its own.
    QWidget* parent = part->parentWidget();
    const QFont font = part->font();
    part->setParent(nullptr);
    part->setParent(parent);
    part->setFont(font);
}

} // namespace ui
