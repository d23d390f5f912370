/*
 * Ties the windows to the workflow for the life of the program. The main window and its announcer
 * are made at start-up; the other seven windows are all made together the first time any accessor
 * asks for one. Window signals become either workflow events, through raise, or commands, through
 * runCommand, which turns exceptions into the error box after a refresh. refresh copies the
 * workflow state into every window that exists and drops a built study once the calculated motor
 * differs. Save, print and copy use the calculated motor and do nothing without one.
 */
#include "ui/application.h"

#include "calc/errors.h"
#include "calc/number_text.h"
#include "output/clipboard.h"
#include "output/qt_texts.h"
#include "output/regional_settings.h"
#include "output/user_error.h"
#include "study/study_chart.h"
#include "study/study_error.h"
#include "study/study_request.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/announcer.h"
#include "ui/error_box.h"
#include "ui/program_style.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_title_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/study_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"
#include "workflow/error_box.h"
#include "workflow/window_texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

// The pictures are linked into the ui library, which must register them.
static void registerPictures() { Q_INIT_RESOURCE(resources); }

namespace ui {
namespace {

// Centred by its final size: a window whose layout fixes its size has it
// only once the layout has run.
void centreOnScreen(QWidget& window)
{
    // Running the layout first gives the window its final size, so rect() below is the size that
    // will be shown.
    if (QLayout* layout = window.layout())
        layout->activate();
    // Aligns the window's centre with the available area's: an area centred at (960, 520) and a
    // 400 × 300 window, whose rect centre is (199, 149), give a position of (761, 371).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

void showMessageBox(const QString& title, const QString& text)
{
    // The box is modal; the unique_ptr deletes it once exec returns.
    const std::unique_ptr<QMessageBox> box = makeErrorBox(title, text);
    box->exec();
}

void stopOrLog(const QString& message)
{
#ifdef QT_DEBUG
    // qFatal stops a debug build at once; a release build logs the message and carries on to the
    // error box.
    qFatal("Internal error: %s", qUtf8Printable(message));
#else
    qCritical("Internal error: %s", qUtf8Printable(message));
#endif
}

} // namespace

MotorApplication::MotorApplication()
    : m_workflow(*this, output::regionalNumberFormat()), m_reportError(showMessageBox), m_internalError(stopOrLog)
{
    // Resources, accessibility roles, Qt's texts and the style are set up before any window is
    // made, so every widget is built with them.
    registerPictures();
    installProgramRoles();
    output::useUkrainianQtTexts();
    QApplication::setStyle(new ProgramStyle);

    m_mainWindow = std::make_unique<MainWindow>();
    // The announcer is a Qt child of the main window, which owns and deletes it; the raw pointer
    // is only a reference.
    m_announcer = new Announcer(m_mainWindow.get());
    adoptWindow(*m_mainWindow);
    wireMainWindow();
    // Only the main window exists yet, so this refresh stops after showing its state.
    refresh();
}

MotorApplication::~MotorApplication() = default;

template <typename Form>
Form& MotorApplication::built(const std::unique_ptr<Form>& form)
{
    // Every accessor goes through here, so asking for any one of the other windows builds all of
    // them the first time.
    createOtherWindows();
    return *form;
}

TableWindow& MotorApplication::tableWindow() { return built(m_tableWindow); }
ChartWindow& MotorApplication::chartWindow() { return built(m_chartWindow); }
AboutWindow& MotorApplication::aboutWindow() { return built(m_aboutWindow); }
HelpWindow& MotorApplication::helpWindow() { return built(m_helpWindow); }
SummarySheet& MotorApplication::summarySheet() { return built(m_summarySheet); }
SolutionWindow& MotorApplication::solutionWindow() { return built(m_solutionWindow); }
StudyWindow& MotorApplication::studyWindow() { return built(m_studyWindow); }

void MotorApplication::createOtherWindows()
{
    // The table window stands for all seven, which are only ever created together.
    if (m_tableWindow)
        return;
    m_tableWindow = std::make_unique<TableWindow>();
    m_chartWindow = std::make_unique<ChartWindow>();
    m_aboutWindow = std::make_unique<AboutWindow>();
    m_helpWindow = std::make_unique<HelpWindow>();
    m_summarySheet = std::make_unique<SummarySheet>();
    m_solutionWindow = std::make_unique<SolutionWindow>();
    m_studyWindow = std::make_unique<StudyWindow>();
    for (QWidget* form : {static_cast<QWidget*>(m_tableWindow.get()), static_cast<QWidget*>(m_chartWindow.get()),
                          static_cast<QWidget*>(m_aboutWindow.get()), static_cast<QWidget*>(m_helpWindow.get()),
                          static_cast<QWidget*>(m_summarySheet.get()), static_cast<QWidget*>(m_solutionWindow.get()),
                          static_cast<QWidget*>(m_studyWindow.get())})
        adoptWindow(*form);
    // The new windows are wired and then refreshed at once, so they open showing the current
    // state.
    wireOtherWindows();
    refresh();
}

void MotorApplication::adoptWindow(QWidget& window)
{
    // Only the main window's closing ends the program.
    window.setAttribute(Qt::WA_QuitOnClose, &window == m_mainWindow.get());
    // The summary sheet keeps its designer position.
    if (&window != m_summarySheet.get())
        centreOnScreen(window);
}

// Which click raises which event or opens which window. Each output command
// takes the calculated motor's results and reports its own failure.
void MotorApplication::wireMainWindow()
{
    MainWindow* main = m_mainWindow.get();
    connect(main, &MainWindow::inputEdited, this, [this](workflow::Input field, const QString& text) {
        // The text is copied into a std::string held by the event, which runs synchronously inside
        // raise.
        raise([field, typed = text.toStdString()](workflow::Workflow& flow) { flow.inputChanged(field, typed); });
    });
    connect(main, &MainWindow::enterClicked, this, [this] {
        raise([this](workflow::Workflow& flow) {
            flow.enterParameters();
            // If enterParameters throws, runCommand catches the exception before this line, so
            // nothing is announced for a failed entry.
            m_announcer->announce(QString::fromUtf8(workflow::parametersReady));
        });
    });
    connect(main, &MainWindow::regionalSettingsChanged, this, [this] {
        raise([](workflow::Workflow& flow) { flow.setNumberFormat(output::regionalNumberFormat()); });
    });
    connect(main, &MainWindow::showTableClicked, this, [this] { showWindow(tableWindow()); });
    connect(main, &MainWindow::summarySheetClicked, this, [this] { showWindow(summarySheet()); });
    connect(main, &MainWindow::showChartClicked, this, [this] { showWindow(chartWindow()); });
    connect(main, &MainWindow::helpClicked, this, [this] { showWindow(helpWindow()); });
    connect(main, &MainWindow::aboutClicked, this, [this] { showWindow(aboutWindow()); });
    connect(main, &MainWindow::solutionClicked, this, [this] { showWindow(solutionWindow()); });
    connect(main, &MainWindow::studyClicked, this, [this] { showWindow(studyWindow()); });
    connect(main, &MainWindow::saveAsClicked, this,
            [this] { runCommand([this] { saveResultsAs(m_mainWindow.get(), nullptr); }); });
    connect(main, &MainWindow::printClicked, this,
            [this] { runCommand([this] { printResults(m_mainWindow.get(), nullptr); }); });
    connect(main, &MainWindow::reportTitleClicked, this, [this] { editReportTitle(m_mainWindow.get()); });
    connect(main, &MainWindow::copyChartClicked, this, [this] {
        runCommand([this] {
            chartWindow().copyToClipboard();
            m_announcer->announce(QString::fromUtf8(workflow::chartCopied));
        });
    });
    m_activations.follow(*main);
}

void MotorApplication::wireOtherWindows()
{
    TableWindow* table = m_tableWindow.get();
    connect(table, &TableWindow::calculateClicked, this, [this] {
        raise([this](workflow::Workflow& flow) {
            flow.calculateTable();
            m_announcer->announce(QString::fromUtf8(workflow::tableCalculated));
        });
    });
    connect(table, &TableWindow::resetClicked, this, [this] { raise(&workflow::Workflow::resetParameters); });
    connect(table, &TableWindow::showChartClicked, this, [this] { showWindow(chartWindow()); });
    connect(table, &TableWindow::copyTableClicked, this, [this] { runCommand([this] { copyTable(); }); });
    connect(m_summarySheet.get(), &SummarySheet::copyTableClicked, this,
            [this] { runCommand([this] { copyTable(); }); });
    connect(m_studyWindow.get(), &StudyWindow::buildClicked, this,
            [this](const study::StudyTexts& typed) { runCommand([this, &typed] { buildStudy(typed); }); });
    connect(m_studyWindow.get(), &StudyWindow::axesChosen, this,
            [this](study::ChartAxes axes) { runCommand([this, axes] { drawStudy(axes); }); });
    connect(m_studyWindow.get(), &StudyWindow::choiceChanged, this,
            [this](const QString& choice) { m_announcer->announce(choice); });
    connect(m_studyWindow.get(), &StudyWindow::saveClicked, this, [this] {
        runCommand([this] {
            if (const auto studied = studyInReport())
                saveResultsAs(m_studyWindow.get(), &*studied);
        });
    });
    connect(m_studyWindow.get(), &StudyWindow::printClicked, this, [this] {
        runCommand([this] {
            if (const auto studied = studyInReport())
                printResults(m_studyWindow.get(), &*studied);
        });
    });

    // The table puts the keyboard on its first available command each time
    // it is turned to; the chart plots the table as it stands, once the
    // activation has been handled.
    m_activations.follow(*table, [table] { table->focusFirstAvailableCommand(); });
    m_activations.follow(*m_chartWindow, [this] {
        QTimer::singleShot(0, this, [this] { raise(&workflow::Workflow::plotChart); });
    });
    m_activations.follow(*m_aboutWindow);
    m_activations.follow(*m_helpWindow);
    m_activations.follow(*m_summarySheet);
    m_activations.follow(*m_solutionWindow);
    m_activations.follow(*m_studyWindow);
}

int MotorApplication::run()
{
    m_mainWindow->show();
    // The program opens with the keyboard in the rated power field and its text selected, so
    // typing replaces it.
    m_mainWindow->ratedPowerField->setFocus(Qt::TabFocusReason);
    m_mainWindow->ratedPowerField->selectAll();
    return QApplication::exec();
}

void MotorApplication::raise(const std::function<void(workflow::Workflow&)>& event)
{
    // Refreshes even when the event throws, since runCommand catches; after a failure the windows
    // are refreshed twice, once before the error box and once here.
    runCommand([&] { event(m_workflow); });
    refresh();
}

void MotorApplication::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const calc::CalcError& error) {
        // The windows show the state after the failure before the modal error box appears.
        refresh();
        reportError(error.message());
    } catch (const output::UserError& error) {
        refresh();
        reportError(error.what());
    } catch (const std::exception& error) {
        // A fault of the program: the user still gets the error box and can
        // go on, but a debug build or a test must not pass over it.
        refresh();
        // The internal-error handler runs first, so a debug build stops before any box is shown.
        m_internalError(QString::fromUtf8(error.what()));
        reportError(error.what());
    }
}

void MotorApplication::showWindow(QWidget& window)
{
    // Also used on a window that is already open: raise and activate bring it to the front and
    // give it focus.
    window.show();
    window.raise();
    window.activateWindow();
}

void MotorApplication::saveResultsAs(QWidget* parent, const report::StudyInReport* study)
{
    const auto& motor = m_workflow.calculatedMotor();
    // Without a calculated motor, saving does nothing and shows no message.
    if (!motor)
        return;
    output::Results results{*motor, chartPictureView(), QString(), m_output.reportTitle()};
    results.study = study;
    const QString saved = m_output.saveAs(parent, results);
    // An empty name from saveAs means nothing was saved, so nothing is announced; otherwise only
    // the file name, not its folder, is spoken.
    if (!saved.isEmpty())
        m_announcer->announce(QString::fromUtf8(workflow::savedPrefix) + QFileInfo(saved).fileName());
}

void MotorApplication::editReportTitle(QWidget* parent)
{
    ReportTitleWindow window(parent);
    window.showTitle(m_output.reportTitle());
    // The dialog is modal and lives on the stack; the title changes only when it is accepted.
    if (window.exec() == QDialog::Accepted)
        m_output.setReportTitle(window.title());
}

void MotorApplication::printResults(QWidget* parent, const report::StudyInReport* study)
{
    if (const auto& motor = m_workflow.calculatedMotor())
        m_output.print(parent, *motor, study, [this](const auto& command) { runCommand(command); });
}

std::optional<report::StudyInReport> MotorApplication::studyInReport() const
{
    // With no study built, save and print in the study window do nothing.
    if (!m_study)
        return std::nullopt;
    // A copy is made, so the conclusion typed in the window goes into the report without changing
    // m_study.
    report::StudyInReport studied{m_study->study, m_studyWindow->typed().axes};
    if (studied.study.bench)
        studied.study.bench->conclusion = m_studyWindow->conclusion();
    return studied;
}

void MotorApplication::copyTable()
{
    if (const auto& motor = m_workflow.calculatedMotor()) {
        output::copyTableToClipboard(motor->cells);
        m_announcer->announce(QString::fromUtf8(workflow::tableCopied));
    }
}

output::ChartView MotorApplication::chartPictureView()
{
    const output::ChartView shown = chartWindow().view();
    const auto& motor = m_workflow.calculatedMotor();
    // The chart window's view is used whole only when the points it shows are the calculated
    // motor's; otherwise only its extras are kept and the other two parts are left empty.
    if (motor && m_workflow.state().chartWindow.points == motor->chartPoints)
        return shown;
    return {shown.extras, std::nullopt, std::nullopt};
}

void MotorApplication::refresh()
{
    const workflow::WorkflowState& state = m_workflow.state();
    m_mainWindow->showState(state.mainWindow);
    // The other windows are not built yet.
    if (!m_tableWindow)
        return;
    m_tableWindow->showState(state.tableWindow);
    m_chartWindow->showState(state, m_workflow.calculatedMotor(), m_workflow.numberFormat());
    m_summarySheet->showState(state.summarySheet);
    m_solutionWindow->showState(state.solutionWindow.lines);
    const auto& motor = m_workflow.calculatedMotor();
    m_studyWindow->showMotor(motor.has_value(), motor ? motor->numberFormat : m_workflow.numberFormat());
    // A study belongs to the motor it was built from; once the calculated motor differs, or is
    // gone, the study and its display are cleared.
    if (m_study && m_study->motor != motor) {
        m_study.reset();
        m_studyWindow->clearStudy();
    }
}

void MotorApplication::buildStudy(const study::StudyTexts& typed)
{
    const auto& motor = m_workflow.calculatedMotor();
    if (!motor)
        return;
    // A fault in what was typed is shown in the window, which keeps the
    // texts to be mended, rather than in the error box.
    std::vector<std::string> failures;
    try {
        // The typed texts are read with the motor's number format, so they parse the way the
        // motor's results were shown.
        m_study = BuiltStudy{*motor, study::makeStudy(*motor, study::readStudyRequest(typed, motor->numberFormat))};
    } catch (const study::StudyError& error) {
        // A study error can carry several failures; a calculation error carries one message.
        failures = error.failures();
    } catch (const calc::CalcError& error) {
        failures = {error.message()};
    }
    if (!failures.empty()) {
        m_studyWindow->showFailures(failures);
        // The failure text shown in the window is also spoken, since nothing moves the focus to
        // it.
        m_announcer->announce(m_studyWindow->failuresText->toPlainText());
        return;
    }
    // The study is drawn with the axes typed before building and then announced; if drawing
    // throws, runCommand reports the error and no announcement is made.
    drawStudy(typed.axes);
    m_announcer->announce(QString::fromUtf8(workflow::studyBuilt));
}

void MotorApplication::drawStudy(study::ChartAxes axes)
{
    // Does nothing when no study is built, such as when axes are chosen after one was cleared.
    if (m_study)
        m_studyWindow->showStudy(m_study->study, study::studyFigure(m_study->study, m_study->motor, axes));
}

void MotorApplication::revealPause(int milliseconds)
{
    // Pending events are handled first, so the refreshed windows are drawn before the wait.
    refresh();
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Window events keep running while the pause lasts; the timer only
    // wakes the wait when nothing else happens.
    for (qint64 left = milliseconds - clock.elapsed(); left > 0; left = milliseconds - clock.elapsed()) {
        QTimer wake;
        wake.setTimerType(Qt::PreciseTimer);
        wake.setSingleShot(true);
        wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void MotorApplication::reportError(const std::string& message)
{
    // The box's title comes from the program's file path, and the message is formatted by
    // output::errorBoxText.
    m_reportError(applicationTitle(QCoreApplication::applicationFilePath()), output::errorBoxText(message));
}

} // namespace ui
