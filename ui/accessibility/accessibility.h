#pragma once

// What assistive technology and keyboard users get beyond what the toolkit
// gives by itself. Names come from the program's own texts: where a control
// has no label of its own, its name says what a sighted user reads from its
// place (row, column, unit).

#include "workflow/window_texts.h"

#include <QString>

#include <cstddef>
#include <string>

class QWidget;

namespace ui {

// The roles the program gives assistive technology where Qt's differ: its
// plain top-level windows are windows (the about window a dialog), its
// panels panels, and its fields read whole. Installed once, at start-up.
void installProgramRoles();

// A main-window row's name (workflow::rowAccessibleName) as Qt text.
QString rowAccessibleName(const workflow::MotorRow& row);

// A table cell's name (workflow::cellAccessibleName) as Qt text.
QString cellAccessibleName(std::size_t index, const std::string& text);

// A row header of the table: its letter and what its tooltip says.
// ("W", "Кутова частота (1/с)") -> "W: Кутова частота (1/с)"
QString rowHeaderAccessibleName(const QString& letter, const QString& toolTip);

// Escape hides the window, as it closes a dialog.
void hideOnEscape(QWidget* window);

} // namespace ui
