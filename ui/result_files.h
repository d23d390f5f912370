#pragma once

// Writing the results to files the user chose: the report as PDF, the table
// as CSV, the chart as PNG. Every file is written through QSaveFile, so a
// failure leaves no partial file and an existing file as it was.

#include "ui/user_error.h"
#include "workflow/export.h"

#include <QString>

#include <functional>
#include <optional>

class QCustomPlot;
class QImage;

namespace ui {

// A file could not be written; the message names the file and the reason.
class FileError : public UserError {
public:
    using UserError::UserError;
};

enum class ResultFile { Report, Table, Chart };

// The kind a file name asks for, by its extension (any case): ".pdf",
// ".csv", ".png"; none for any other name.
std::optional<ResultFile> resultFileOf(const QString& path);

// What goes into the files: the summary sheet's texts and the chart as it
// stands.
struct Results {
    const workflow::SummarySheetState& sheet;
    QCustomPlot& chart;
    std::function<QImage()> chartPicture; // as "Копіювати графік" copies it
    char decimalSeparator;
};

// Writes the kind of file the name asks for. Raises FileError, also for a
// name of no known kind.
void writeResultFile(const QString& path, const Results& results);

} // namespace ui
