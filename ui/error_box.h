#pragma once

// The error box, in which every error the user meets is reported: a
// calculation fault, a file or the clipboard that failed.

#include <QString>

#include <memory>

class QMessageBox;

namespace ui {

// The title of the error box: the executable's file name up to its first
// full stop, every character after the first in lower case.
// "/usr/bin/motorchar" -> "motorchar", "C:\\Tools\\MOTOR.EXE" -> "Motor"
QString applicationTitle(const QString& executablePath);

// A text as the error box shows it: a very long one shortened in the
// middle with "…", and a place to wrap given to runs of more than sixty
// characters without one, so that the box stays on the screen.
QString shortenedForTheScreen(const QString& text);

// The error box: the error icon, the text (shortened for the screen, the
// whole of it then in the details), and "OK".
std::unique_ptr<QMessageBox> makeErrorBox(const QString& title, const QString& text);

} // namespace ui
