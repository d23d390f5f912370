#pragma once

// What the windows share beyond their forms: the table's text panels, named
// with their designer names, shades, selectable values, the copy command,
// and the program's colours and font.

#include "output/look.h"
#include "workflow/state.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

#include <optional>

class QAction;
class QLabel;
class QWidget;

namespace ui {

// The look the windows share with the report page and the chart's picture.
using output::activeBorder;
using output::blue;
using output::green;
using output::layoutFontFamily;
using output::navy;
using output::purple;
using output::red;
using output::sansSerif;
using output::silver;

// A raised panel showing centred text: the table entries. It takes its font
// and background from its parent; `textColour` overrides the parent's.
QLabel* makeTextPanel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                      std::optional<QColor> textColour = std::nullopt);

// Paints a control's background; a no-op when it already has that colour.
void setBackground(QWidget* widget, const QColor& colour);

// Shades an output field; in its initial shade it shows its parent's design colour.
void showShade(QWidget* field, workflow::CellShade shade);

// Lets the mouse select a value for copying. A label that can be selected
// lays its text out differently, a pixel off, so a value becomes selectable
// only when pressed and plain again when its text changes (showSelectable).
// A right click goes on to the window's own menu.
void makeSelectable(QLabel* value);

// A label that takes the keyboard focus (a read-only value, the table's
// current cell) stays drawn as it was: on focus QLabel would switch to its
// text-editing layout, which places the text a pixel or two off.
void drawUnchangedWhenFocused(QLabel* label);

// Shows a new text in a value made selectable.
void showSelectable(QLabel* value, const QString& text);

// "Копіювати таблицю" in a window's right-click menu, with Ctrl+C.
QAction* addCopyTableCommand(QWidget* window);

// Fixed-size top-level window with only the system menu and the close box.
void makeFixedWindow(QWidget* window, const QString& caption, QSize clientSize);

} // namespace ui
