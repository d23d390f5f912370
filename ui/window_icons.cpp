/*
 * Builds each icon from an XPM array compiled in, kept private to this file by the anonymous
 * namespace.
 */
#include "ui/window_icons.h"

#include <QPixmap>

namespace {
#include "ui/images/chart.xpm"
#include "ui/images/help.xpm"
#include "ui/images/motor.xpm"
#include "ui/images/table.xpm"
} // namespace

namespace ui {

// Each call decodes the image again and returns a new icon.
QIcon programIcon() { return QIcon(QPixmap(motor_xpm)); }
QIcon tableIcon() { return QIcon(QPixmap(table_xpm)); }
QIcon chartIcon() { return QIcon(QPixmap(chart_xpm)); }
QIcon helpIcon() { return QIcon(QPixmap(help_xpm)); }

} // namespace ui
