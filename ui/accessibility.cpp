/*
 * Supplies Qt with an accessibility factory that gives the program's Form windows a window or
 * dialog role. It also builds the spoken names of main-window rows, values with units and table
 * cells from the program's own texts.
 */
#include "ui/accessibility.h"

#include "workflow/state.h"

#include <QAccessibleWidget>
#include <QShortcut>
#include <QWidget>

#include <array>

namespace ui {
namespace {

QAccessibleInterface* windowRoles(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QString name = widget->objectName();
    // Anything else returns null, so Qt falls back to its own interface: non-widgets, non-windows,
    // windows whose name does not start with "Form", and Form1.
    if (!widget->isWindow() || !name.startsWith(QLatin1String("Form")) || name == QLatin1String("Form1"))
        return nullptr;
    return new QAccessibleWidget(widget, name == QLatin1String("Form4") ? QAccessible::Dialog : QAccessible::Window);
}

struct QuantityWords {
    const char* letter;
    const char* unit;
};
constexpr std::array<QuantityWords, 3> quantities = {{{"W", "1/с"}, {"n", "об/хв"}, {"M", "Н м"}}};

} // namespace

void installWindowRoles()
{
    // Removing first leaves the factory registered once, however often this runs.
    QAccessible::removeFactory(windowRoles);
    QAccessible::installFactory(windowRoles);
}

QString rowAccessibleName(const MotorRow& row)
{
    QString name = QString::fromUtf8(row.label).simplified();
    // simplified collapses the label's layout spaces; a trailing "=" and the space before it are
    // dropped.
    if (name.endsWith(QLatin1Char('=')))
        name = name.chopped(1).trimmed();
    if (row.unit)
        name += QStringLiteral(", ") + QString::fromUtf8(row.unit);
    return name;
}

QString valueAccessibleDescription(const QString& value, const char* unit)
{
    // An empty value or a missing unit leaves the value as it is.
    if (value.isEmpty() || !unit)
        return value;
    return value + QLatin1Char(' ') + QString::fromUtf8(unit);
}

QString cellAccessibleName(std::size_t index, const std::string& text)
{
    // Cells come three to a slip, so index 4 is n under the second slip header.
    const QuantityWords& quantity = quantities[index % 3];
    QString name = QStringLiteral("%1 при S = %2")
                       .arg(QString::fromUtf8(quantity.letter),
                            QString::fromStdString(workflow::slipHeader(index / 3 + 1)));
    // An empty cell is named by its quantity and slip alone.
    if (!text.empty())
        name += QStringLiteral(": %1 %2").arg(QString::fromStdString(text), QString::fromUtf8(quantity.unit));
    return name;
}

QString rowHeaderAccessibleName(const QString& letter, const QString& toolTip)
{
    return letter + QStringLiteral(": ") + toolTip;
}

void hideOnEscape(QWidget* window)
{
    // The shortcut is a child of the window, and the WindowShortcut context lets it fire from any
    // focused control in that window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::hide);
    escape->setObjectName(QStringLiteral("EscapeHides"));
    escape->setContext(Qt::WindowShortcut);
}

} // namespace ui
