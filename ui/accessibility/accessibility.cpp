#include "ui/accessibility/accessibility.h"

#include "ui/accessibility/accessible_table.h"
#include "ui/accessibility/accessible_text.h"
#include "workflow/state.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>

namespace ui {
namespace {

// The program's own roles: its plain top-level windows are windows (the
// about window a dialog), not fillers; a panel is a panel, where Qt would
// make a plain frame a "frame", which assistive technology takes for a
// window of its own; the line edits and the read-only values are read whole;
// the table's blocks are tables; the announcer is a notification.
QAccessibleInterface* programRoles(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QLabel") && isReadOnlyValue(widget))
        return new AccessibleValue(static_cast<QLabel*>(widget));
    if (className == QLatin1String("ui::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QLabel") && isTableBlockCell(widget))
        return new AccessibleTableBlockCell(widget);
    if (className == QLatin1String("QFrame") && isTableBlock(widget))
        return new AccessibleTableBlock(widget);
    if (className == QLatin1String("QFrame") && !widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // The designer's forms, and the windows added since them, by their
    // class: Qt's own dialogs keep their roles.
    const QString name = widget->objectName();
    const bool programWindow = name.startsWith(QLatin1String("Form")) || className == QLatin1String("SolutionWindow")
        || className == QLatin1String("StudyWindow");
    if (!widget->isWindow() || !programWindow || name == QLatin1String("Form1"))
        return nullptr;
    return new QAccessibleWidget(widget, name == QLatin1String("Form4") ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void installProgramRoles()
{
    QAccessible::removeFactory(programRoles);
    QAccessible::installFactory(programRoles);
}

QString rowAccessibleName(const workflow::MotorRow& row)
{
    return QString::fromStdString(workflow::rowAccessibleName(row));
}

QString cellAccessibleName(std::size_t index, const std::string& text)
{
    return QString::fromStdString(workflow::cellAccessibleName(index, text));
}

QString rowHeaderAccessibleName(const QString& letter, const QString& toolTip)
{
    return letter + QStringLiteral(": ") + toolTip;
}

void hideOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::hide);
    escape->setObjectName(QStringLiteral("EscapeHides"));
    escape->setContext(Qt::WindowShortcut);
}

} // namespace ui
