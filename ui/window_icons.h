#pragma once

// The windows' own 32 x 32, 16-colour icons. They are compiled in as XPM,
// which Qt reads without looking for image plugins: that search would
// otherwise cost the start a millisecond or more.

#include <QIcon>

namespace ui {

QIcon programIcon(); // the main window and the summary sheet
QIcon tableIcon();
QIcon chartIcon();
QIcon helpIcon();

} // namespace ui
