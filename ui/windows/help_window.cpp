#include "ui/windows/help_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/forms.h"
#include "ui_help_window.h"
#include "workflow/window_texts.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

HelpWindow::HelpWindow()
{
    Ui::HelpWindowForm form;
    form.setupUi(this);
    ui::applyPixelSizes(this);
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::helpWindowTitle), size());
    setWindowIcon(ui::helpIcon());

    // Read-only: the keyboard moves through the text and selects, the mouse does not.
    text = form.Memo1;
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    palette.setColor(QPalette::Text, ui::green);
    text->setPalette(palette);
    // The text comes last, laid out once in its final font and width.
    text->setPlainText(QString::fromUtf8(workflow::helpText));
    text->viewport()->installEventFilter(this);
    text->setAccessibleName(QString::fromUtf8(workflow::helpTextName));
    setFocusProxy(text);
    ui::hideOnEscape(this);
}

// A left press starts dragging the text box, which no window accepts: the
// no-drop cursor shows until the button is released, and the caret stays.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouseButton = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseButtonRelease;
    if (watched != text->viewport() || !mouseButton
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease) {
        text->viewport()->setCursor(Qt::IBeamCursor);
    } else {
        text->setFocus(Qt::MouseFocusReason);
        text->viewport()->setCursor(Qt::ForbiddenCursor);
    }
    return true;
}
