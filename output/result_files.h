#pragma once

// Writing a calculated motor's results to files: the report as PDF and as
// a document to edit (OpenDocument text), the table as CSV, the chart as
// PNG. Every file is written through QSaveFile, so a failure leaves no
// partial file and an existing file as it was.

#include "output/characteristic_plot.h"
#include "output/user_error.h"
#include "report/report_title.h"
#include "report/study_section.h"
#include "workflow/export.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace output {

// A file could not be written; the message names the file and the reason.
class FileError : public UserError {
public:
    using UserError::UserError;
};

using workflow::ResultFile;

// The kind a file name asks for, by its extension (any case): ".pdf",
// ".odt", ".csv", ".png". Raises FileError for a name of no known kind.
ResultFile resultFileKindOf(const QString& path);

// What goes into the files: one calculated motor (the CSV with the decimal
// separator its texts were written with) and the chart's view (the report
// shows the whole characteristic with the extras chosen, the PNG the view as
// given).
struct Results {
    const workflow::CalculatedMotor& motor;
    ChartView chartView;
    QString subtitle = QString(); // under the report's title: a variant, a student
    report::ReportTitle title = {}; // the report's title page; what is empty is a line to fill in
    // The PDF's creation date; by default the moment it is written. A fixed
    // one makes the same results give the same bytes.
    QDateTime created = QDateTime();
    bool withChart = true; // false: an answer key's page, the data and the table alone
    // The lab's study of the motor, where the student made one: the report
    // goes on with it, the CSV holds its tables and the PNG its figure.
    const report::StudyInReport* study = nullptr;
};

// Writes the kind of file the name asks for. Raises FileError, also for a
// name of no known kind.
void writeResultFile(const QString& path, const Results& results);

// A text file (a CSV, say), written whole or not at all. Raises FileError.
void writeBytes(const QString& path, const std::string& bytes);

// A PDF of many reports, one after another, created when the first says.
// Raises FileError.
void writeReports(const QString& path, const std::vector<Results>& pages);

} // namespace output
