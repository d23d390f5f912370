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

// A main-window row: its label without the layout spaces and the "=", then
// its unit. ratingRows[0] -> "Номінальна потужність двигуна Рн, кВт"
QString rowAccessibleName(const workflow::MotorRow& row);

// A table cell: its quantity, its slip and its value with the unit.
// (0, "149,24") -> "W при S = 0,05: 149,24 1/с"; (2, "") -> "M при S = 0,05"
QString cellAccessibleName(std::size_t index, const std::string& text);

// A row header of the table: its letter and what its tooltip says.
// ("W", "Кутова частота (1/с)") -> "W: Кутова частота (1/с)"
QString rowHeaderAccessibleName(const QString& letter, const QString& toolTip);

// Escape hides the window, as it closes a dialog.
void hideOnEscape(QWidget* window);

} // namespace ui
