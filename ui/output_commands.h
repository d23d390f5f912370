#pragma once

// The user's commands that send a calculated motor's results out of the
// program: "Зберігти як ..." (a report, a table or a chart file, through the
// standard save dialog) and "Друкувати" (the report through a print
// preview). They take the results as values: what to save is decided by the
// caller, never read back from the windows. The program writes nothing
// unless the user chooses a file.

#include "output/result_files.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace ui {

// Draws the report's pages, with its title page, on a printer, as the
// preview and printing do; raises output::UserError when the printer cannot
// be drawn on.
void printReport(QPrinter& printer, const workflow::CalculatedMotor& motor, const report::ReportTitle& title,
                 const report::StudyInReport* study = nullptr);

class OutputCommands {
public:
    // Asks for the file to save to, starting from a suggested path and the
    // kind saved last; an empty answer means the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath, output::ResultFile kind)>;
    // Runs a part of a command that may fail, reporting its error.
    using CommandRunner = std::function<void(const std::function<void()>& command)>;

    OutputCommands();

    // Returns the file written, or nothing when the user cancelled. Raises
    // output::FileError when the chosen file cannot be written.
    QString saveAs(QWidget* parent, const output::Results& results);
    // The report, with the study where one is given, through a print preview.
    void print(QWidget* parent, const workflow::CalculatedMotor& motor, const report::StudyInReport* study,
               const CommandRunner& runCommand);

    // The title page's fields of every document saved, kept between runs.
    report::ReportTitle reportTitle() const;
    void setReportTitle(const report::ReportTitle& title);

    // Tests answer the dialog themselves.
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

private:
    FileChooser m_chooseFile;
};

} // namespace ui
