#pragma once

// The program's look, shared by the windows and by what is drawn without
// them (the report page, the chart's picture): its colours and its font.

#include <QColor>
#include <QFont>
#include <QString>

namespace output {

inline const QColor navy{0, 0, 128};
inline const QColor purple{128, 0, 128};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor green{0, 128, 0};
inline const QColor silver{192, 192, 192};
// The desktop's active window border, behind the main window's group boxes.
inline const QColor activeBorder{180, 180, 180};

// The layouts were drawn for "MS Sans Serif" and "Arial". Liberation Sans
// stands for both: it is metric-compatible with Arial and has Cyrillic (the
// usual fallback, DejaVu Sans, is too wide for these layouts). Naming it
// directly, rather than substituting it for the names drawn, spares a failed
// font lookup for every font at start.
inline const QString layoutFontFamily = QStringLiteral("Liberation Sans");

// The layouts' sans serif at a character height in pixels.
QFont sansSerif(int pixelHeight, bool bold = false);

} // namespace output
