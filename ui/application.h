#pragma once

// The program's windows and how they meet the workflow. Start-up creates the
// main window and shows it; the other seven are built together the first time
// anything reaches for one of them, so the first paint waits for none. One
// Workflow holds the state they all draw. The windows only say what the user
// asked for (their signals); this class is the one table of which request
// raises which workflow event, opens which window or sends which results out.
// An event's pauses let the window events run, so the user can act while
// results are revealed; after every pause and every event the windows are
// drawn anew from the state. An error ends its event and is reported in the
// error box; the program goes on.

#include "study/study.h"
#include "study/study_chart.h"
#include "ui/output_commands.h"
#include "ui/window_activations.h"
#include "workflow/workflow.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

class MainWindow; // the ratings, the parameters, the menus
class TableWindow;
class ChartWindow;
class AboutWindow;
class HelpWindow;
class SummarySheet;
class SolutionWindow;
class StudyWindow;

namespace study {
struct StudyTexts;
}

namespace ui {

class Announcer;

class MotorApplication : public QObject, public workflow::RevealPacer {
public:
    // Shows an error: the title and the text of the error box.
    using ErrorReporter = std::function<void(const QString& title, const QString& text)>;
    // Meets a fault of the program itself (an exception that is no user error).
    using InternalErrorHandler = std::function<void(const QString& message)>;

    MotorApplication();
    ~MotorApplication() override;

    // Shows the main window and runs until it is closed.
    int run();

    MainWindow& mainWindow() { return *m_mainWindow; }
    TableWindow& tableWindow();
    ChartWindow& chartWindow();
    AboutWindow& aboutWindow();
    HelpWindow& helpWindow();
    SummarySheet& summarySheet();
    SolutionWindow& solutionWindow();
    StudyWindow& studyWindow();
    const workflow::Workflow& workflow() const { return m_workflow; }
    OutputCommands& output() { return m_output; }

    // Runs a workflow event, reports its error, and draws the state it left.
    void raise(const std::function<void(workflow::Workflow&)>& event);
    // Runs any other command, reporting its error. A user's error (a
    // calculation fault, a failed clipboard or file) goes to the error box;
    // any other exception is a fault of the program and goes to the
    // internal-error handler as well.
    void runCommand(const std::function<void()>& command);

    // Makes a window visible and brings it to the front.
    void showWindow(QWidget& window);

    // The calculated motor's results sent out of the program, with the
    // study where one is given (each does nothing before a calculation); the
    // file saved is announced. Raise output::UserError on failure.
    void saveResultsAs(QWidget* parent, const report::StudyInReport* study);
    void printResults(QWidget* parent, const report::StudyInReport* study);
    void copyTable();
    // The chart's picture: its points as the chart window shows them, where
    // they are the calculated motor's; otherwise its whole characteristic.
    output::ChartView chartPictureView();

    // Draws the workflow state on every window.
    void refresh();

    void revealPause(int milliseconds) override;

    // Tests replace the message box.
    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }
    // By default a debug build stops at an internal error and a release build
    // logs it; tests make it a failure.
    void setInternalErrorHandler(InternalErrorHandler handler) { m_internalError = std::move(handler); }

private:
    void reportError(const std::string& message);
    // Creates the seven other windows, once.
    void createOtherWindows();
    template <typename Form>
    Form& built(const std::unique_ptr<Form>& form);
    void adoptWindow(QWidget& window);
    void wireMainWindow();
    // "Дані звіту ...": the title page's fields, kept when the user accepts them.
    void editReportTitle(QWidget* parent);
    void wireOtherWindows();
    // "Побудувати": the study of the calculated motor that the texts ask
    // for, or why there is none, given to the study window.
    void buildStudy(const study::StudyTexts& typed);
    // The study built last, in these axes.
    void drawStudy(study::ChartAxes axes);
    // The study built last for the report: in the window's axes, with the
    // conclusion as the student left it. None before a study is built.
    std::optional<report::StudyInReport> studyInReport() const;

    workflow::Workflow m_workflow;
    OutputCommands m_output;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<TableWindow> m_tableWindow;
    std::unique_ptr<ChartWindow> m_chartWindow;
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<SummarySheet> m_summarySheet;
    std::unique_ptr<SolutionWindow> m_solutionWindow;
    std::unique_ptr<StudyWindow> m_studyWindow;
    WindowActivations m_activations;
    // The study the study window shows, with the motor it was built for:
    // dropped when the calculated motor is another or none.
    struct BuiltStudy {
        workflow::CalculatedMotor motor;
        study::Study study;
    };
    std::optional<BuiltStudy> m_study;
    Announcer* m_announcer = nullptr; // owned by the main window
    ErrorReporter m_reportError;
    InternalErrorHandler m_internalError;
};

} // namespace ui
