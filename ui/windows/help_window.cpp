#include "ui/windows/help_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "workflow/window_texts.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

TForm5::TForm5()
{
    setObjectName(QStringLiteral("Form5"));
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::helpWindowTitle), {536, 348});
    setWindowIcon(ui::helpIcon());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 536, 348);
    Memo1->setReadOnly(true);
    // The keyboard moves through the text and selects; the mouse does not.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(ui::sansSerif(13));
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    palette.setColor(QPalette::Text, ui::green);
    Memo1->setPalette(palette);
    // The text comes last, laid out once in its final font and width.
    Memo1->setPlainText(QString::fromUtf8(workflow::helpText));
    Memo1->viewport()->installEventFilter(this);
    Memo1->setAccessibleName(QString::fromUtf8(workflow::helpTextName));
    setFocusProxy(Memo1);
    ui::hideOnEscape(this);
}

// A left press starts dragging the text box, which no window accepts: the
// no-drop cursor shows until the button is released, and the caret stays.
bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouseButton = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseButtonRelease;
    if (watched != Memo1->viewport() || !mouseButton
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease) {
        Memo1->viewport()->setCursor(Qt::IBeamCursor);
    } else {
        Memo1->setFocus(Qt::MouseFocusReason);
        Memo1->viewport()->setCursor(Qt::ForbiddenCursor);
    }
    return true;
}
