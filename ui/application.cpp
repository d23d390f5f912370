#include "ui/application.h"

#include "calc/errors.h"
#include "calc/number_text.h"
#include "output/clipboard.h"
#include "output/qt_texts.h"
#include "output/regional_settings.h"
#include "output/user_error.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/announcer.h"
#include "ui/error_box.h"
#include "ui/program_style.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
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
    if (QLayout* layout = window.layout())
        layout->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

void showMessageBox(const QString& title, const QString& text)
{
    const std::unique_ptr<QMessageBox> box = makeErrorBox(title, text);
    box->exec();
}

void stopOrLog(const QString& message)
{
#ifdef QT_DEBUG
    qFatal("Internal error: %s", qUtf8Printable(message));
#else
    qCritical("Internal error: %s", qUtf8Printable(message));
#endif
}

} // namespace

MotorApplication::MotorApplication()
    : m_workflow(*this, output::regionalNumberFormat()), m_reportError(showMessageBox), m_internalError(stopOrLog)
{
    registerPictures();
    installProgramRoles();
    output::useUkrainianQtTexts();
    QApplication::setStyle(new ProgramStyle);

    m_form1 = std::make_unique<TForm1>();
    m_announcer = new Announcer(m_form1.get());
    adoptWindow(*m_form1);
    wireMainWindow();
    refresh();
}

MotorApplication::~MotorApplication() = default;

template <typename Form>
Form& MotorApplication::built(const std::unique_ptr<Form>& form)
{
    createOtherWindows();
    return *form;
}

TForm2& MotorApplication::form2() { return built(m_form2); }
TForm3& MotorApplication::form3() { return built(m_form3); }
TForm4& MotorApplication::form4() { return built(m_form4); }
TForm5& MotorApplication::form5() { return built(m_form5); }
TForm6& MotorApplication::form6() { return built(m_form6); }

void MotorApplication::createOtherWindows()
{
    if (m_form2)
        return;
    m_form2 = std::make_unique<TForm2>();
    m_form3 = std::make_unique<TForm3>();
    m_form4 = std::make_unique<TForm4>();
    m_form5 = std::make_unique<TForm5>();
    m_form6 = std::make_unique<TForm6>();
    for (QWidget* form : {static_cast<QWidget*>(m_form2.get()), static_cast<QWidget*>(m_form3.get()),
                          static_cast<QWidget*>(m_form4.get()), static_cast<QWidget*>(m_form5.get()),
                          static_cast<QWidget*>(m_form6.get())})
        adoptWindow(*form);
    wireOtherWindows();
    refresh();
}

void MotorApplication::adoptWindow(QWidget& window)
{
    // Only the main window's closing ends the program.
    window.setAttribute(Qt::WA_QuitOnClose, &window == m_form1.get());
    // The summary sheet keeps its designer position.
    if (&window != m_form6.get())
        centreOnScreen(window);
}

// Which click raises which event or opens which window. Each output command
// takes the calculated motor's results and reports its own failure.
void MotorApplication::wireMainWindow()
{
    TForm1* main = m_form1.get();
    connect(main, &TForm1::inputEdited, this, [this](workflow::Input field, const QString& text) {
        raise([field, typed = text.toStdString()](workflow::Workflow& flow) { flow.inputChanged(field, typed); });
    });
    connect(main, &TForm1::enterClicked, this, [this] {
        raise([this](workflow::Workflow& flow) {
            flow.enterParameters();
            m_announcer->announce(QString::fromUtf8(workflow::parametersReady));
        });
    });
    connect(main, &TForm1::regionalSettingsChanged, this, [this] {
        raise([](workflow::Workflow& flow) { flow.setNumberFormat(output::regionalNumberFormat()); });
    });
    connect(main, &TForm1::showTableClicked, this, [this] { showWindow(form2()); });
    connect(main, &TForm1::summarySheetClicked, this, [this] { showWindow(form6()); });
    connect(main, &TForm1::showChartClicked, this, [this] { showWindow(form3()); });
    connect(main, &TForm1::helpClicked, this, [this] { showWindow(form5()); });
    connect(main, &TForm1::aboutClicked, this, [this] { showWindow(form4()); });
    connect(main, &TForm1::saveAsClicked, this, [this] {
        runCommand([this] {
            const QString saved = saveResultsAs(m_form1.get());
            if (!saved.isEmpty())
                m_announcer->announce(QString::fromUtf8(workflow::savedPrefix) + QFileInfo(saved).fileName());
        });
    });
    connect(main, &TForm1::printClicked, this, [this] { runCommand([this] { printResults(m_form1.get()); }); });
    connect(main, &TForm1::copyChartClicked, this, [this] {
        runCommand([this] {
            form3().copyToClipboard();
            m_announcer->announce(QString::fromUtf8(workflow::chartCopied));
        });
    });
    m_activations.follow(*main);
}

void MotorApplication::wireOtherWindows()
{
    TForm2* table = m_form2.get();
    connect(table, &TForm2::calculateClicked, this, [this] {
        raise([this](workflow::Workflow& flow) {
            flow.calculateTable();
            m_announcer->announce(QString::fromUtf8(workflow::tableCalculated));
        });
    });
    connect(table, &TForm2::resetClicked, this, [this] { raise(&workflow::Workflow::resetParameters); });
    connect(table, &TForm2::showChartClicked, this, [this] { showWindow(form3()); });
    connect(table, &TForm2::copyTableClicked, this, [this] { runCommand([this] { copyTable(); }); });
    connect(m_form6.get(), &TForm6::copyTableClicked, this, [this] { runCommand([this] { copyTable(); }); });

    // The table puts the keyboard on its first available command each time
    // it is turned to; the chart plots the table as it stands, once the
    // activation has been handled.
    m_activations.follow(*table, [table] { table->focusFirstAvailableCommand(); });
    m_activations.follow(*m_form3, [this] {
        QTimer::singleShot(0, this, [this] { raise(&workflow::Workflow::plotChart); });
    });
    m_activations.follow(*m_form4);
    m_activations.follow(*m_form5);
    m_activations.follow(*m_form6);
}

int MotorApplication::run()
{
    m_form1->show();
    m_form1->Edit1->setFocus(Qt::TabFocusReason);
    m_form1->Edit1->selectAll();
    return QApplication::exec();
}

void MotorApplication::raise(const std::function<void(workflow::Workflow&)>& event)
{
    runCommand([&] { event(m_workflow); });
    refresh();
}

void MotorApplication::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const calc::CalcError& error) {
        refresh();
        reportError(error.message());
    } catch (const output::UserError& error) {
        refresh();
        reportError(error.what());
    } catch (const std::exception& error) {
        // A fault of the program: the user still gets the error box and can
        // go on, but a debug build or a test must not pass over it.
        refresh();
        m_internalError(QString::fromUtf8(error.what()));
        reportError(error.what());
    }
}

void MotorApplication::showWindow(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

QString MotorApplication::saveResultsAs(QWidget* parent)
{
    if (const auto& motor = m_workflow.calculatedMotor())
        return m_output.saveAs(parent, {*motor, chartPictureView()});
    return {};
}

void MotorApplication::printResults(QWidget* parent)
{
    if (const auto& motor = m_workflow.calculatedMotor())
        m_output.print(parent, *motor, form3().view().extras, [this](const auto& command) { runCommand(command); });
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
    const output::ChartView shown = form3().view();
    const auto& motor = m_workflow.calculatedMotor();
    if (motor && m_workflow.state().chartWindow.Series1 == motor->chartPoints)
        return shown;
    return {shown.extras, std::nullopt, std::nullopt};
}

void MotorApplication::refresh()
{
    const workflow::WorkflowState& state = m_workflow.state();
    m_form1->showState(state.mainWindow);
    if (!m_form2)
        return;
    m_form2->showState(state.tableWindow);
    m_form3->showState(state, m_workflow.calculatedMotor(), m_workflow.numberFormat());
    m_form6->showState(state.summarySheet);
}

void MotorApplication::revealPause(int milliseconds)
{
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
    m_reportError(applicationTitle(QCoreApplication::applicationFilePath()), output::errorBoxText(message));
}

} // namespace ui
