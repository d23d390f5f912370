#include "ui/accessibility/announcer.h"

#include <QAccessible>

namespace ui {

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1); // paints nothing: no background of its own
    hide();
}

void Announcer::announce(const QString& message)
{
    hide();
    setAccessibleName(message);
    show();
}

} // namespace ui
