#pragma once

// The windows are laid out in Designer forms (ui/forms/*.ui), which uic turns
// into setupUi() and the browser page reads when it is built. What a form
// cannot say, code adds to its controls after setupUi(): the font's size in
// pixels, the program's colours, and how a push button behaves.
//
// A form gives a control's font by its family and weight, and its size in
// pixels as the dynamic property "pixelSize": Designer's own font size is in
// points, which follow the screen's resolution, while the windows are drawn
// in pixels.

class QColor;
class QPushButton;
class QWidget;

namespace ui {

// Sets the designed pixel size on `form` and on each of its controls that has one.
void applyPixelSizes(QWidget* form);

// The colour a control's text is drawn in.
void setTextColour(QWidget* widget, const QColor& colour);

// A push button shows the hand cursor, and Return presses it when it has the keyboard.
void makeClickable(QPushButton* button);

// Controls made in code after setupUi() come last in the keyboard's order;
// this moves a part of the form (the last of its parent's children, which it
// stays) with its controls, in the form's order, behind them.
void moveToEndOfTabOrder(QWidget* part);

} // namespace ui
