#pragma once

// The ways results leave the program, each started by a user's command:
// "Зберігти як ..." (a report, a table or a chart file), "Друкувати" (the
// report through a print preview) and "Копіювати таблицю" (the table on the
// clipboard). The program writes nothing unless the user chooses a file.

#include "workflow/export.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace ui {

class MotorApplication;

// Puts the table on the clipboard as tab-separated text and as an HTML table.
void copyTableToClipboard(const workflow::TableTexts& table);

class ResultsOutput {
public:
    // Asks for the file to save to, starting from a suggested path; an empty
    // answer means the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

    explicit ResultsOutput(MotorApplication& application);

    // Raises FileError when the chosen file cannot be written.
    void saveAs(QWidget* parent);
    void print(QWidget* parent);
    // Draws the report on a printer, as the preview and printing do.
    void printReport(QPrinter& printer);

    // Tests answer the dialog themselves.
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

private:
    MotorApplication& m_application;
    FileChooser m_chooseFile;
    QString m_folder; // where the dialog opens: documents at first, then the last folder used
};

} // namespace ui
