/*
 * Builds the main window from its Designer form. It keeps the form's controls under member names
 * and fills the row labels, edits and read-only fields from the workflow's row tables. It then
 * adds the menus and program-wide shortcuts and turns every edit, button and menu entry into a
 * signal. showState is the only way in afterwards: it redraws the five derived values with their
 * shades and enables each command from the state. Typing is passed on keystroke by keystroke; the
 * window itself computes nothing.
 */
#include "ui/windows/main_window.h"

#include "report/report_title.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_text.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/forms.h"
#include "ui_main_window.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <array>
#include <utility>

using workflow::MainWindowState;

namespace {

// The group boxes' white captions on the panel's shade.
void paintGroupBox(QGroupBox* box)
{
    ui::setTextColour(box, Qt::white);
    ui::setBackground(box, ui::activeBorder);
}

void paintEdit(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ui::navy);
    edit->setPalette(palette);
    edit->setText(QStringLiteral("0")); // laid out once, in its own font
}

QAction* addEntry(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* addSeparator(QMenu* menu, const QString& name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

void addShortcut(QWidget* window, QAction* command, const QKeySequence& keys)
{
    // The shortcut is named after its command, for example "N4Shortcut" for the save entry, and it
    // fires the action's own trigger, so a shortcut and a menu click take the same path.
    auto* shortcut = new QShortcut(keys, window, command, &QAction::trigger, Qt::ApplicationShortcut);
    shortcut->setObjectName(command->objectName() + QStringLiteral("Shortcut"));
}

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

void showShaded(QLabel* field, const workflow::ShadedText& value)
{
    const QString text = QString::fromStdString(value.text);
    // Only a changed text is shown again. showSelectable also turns selection off, so re-showing
    // an unchanged value on each redraw would cut short a selection the user is making.
    if (field->text() != text)
        ui::showSelectable(field, text);
    // The shade is applied every time; setBackground skips it when nothing would change.
    ui::showShade(field, value.shade);
}

} // namespace

MainWindow::MainWindow()
{
    setWindowTitle(QString::fromUtf8(workflow::mainWindowTitle));
    setWindowIcon(ui::programIcon());
    // Only the title, system menu and close box; the minimise and maximise buttons are left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    Ui::MainWindowForm form;
    form.setupUi(this);
    // Pixel sizes go on straight after setupUi, before any text is laid out in the designed fonts.
    ui::applyPixelSizes(this);

    // From here on the code uses only these members; the form object is gone when the constructor
    // returns.
    ratingsPanel = form.Panel1;
    ratingsBox = form.GroupBox1;
    parametersBox = form.GroupBox2;
    ratedPowerField = form.Edit1;
    ratedSpeedField = form.Edit2;
    synchronousSpeedField = form.Edit3;
    maximumTorqueField = form.Edit4;
    omegaRatedField = form.StaticText1;
    omegaSynchronousField = form.StaticText2;
    ratedTorqueField = form.StaticText3;
    ratedSlipField = form.StaticText4;
    criticalSlipField = form.StaticText5;
    commandsPanel = form.Panel2;
    enterButton = form.Button1;
    showTableButton = form.Button2;
    exitButton = form.Button3;

    ratingsBox->setTitle(QString::fromUtf8(workflow::ratingsCaption));
    parametersBox->setTitle(QString::fromUtf8(workflow::parametersCaption));
    for (QGroupBox* box : {ratingsBox, parametersBox})
        paintGroupBox(box);
    // Designer names of the labels: one run of numbers over both group boxes,
    // each row's label, then its unit where it has one.
    int labelNumber = 1;
    // Numbering counts only texts that exist. A row with both label and unit takes two numbers,
    // for example Label1 and Label2, and a row with no unit takes one. The form therefore needs a
    // LabelN for every non-null text, rating rows first and then parameter rows.
    const auto showRowLabels = [this, &labelNumber](const workflow::MotorRow& row) {
        for (const char* text : {row.label, row.unit}) {
            if (!text)
                continue;
            auto* label = findChild<QLabel*>(QStringLiteral("Label%1").arg(labelNumber++));
            label->setText(QString::fromUtf8(text));
            ui::setTextColour(label, ui::navy);
        }
    };
    for (const workflow::MotorRow& row : workflow::ratingRows)
        showRowLabels(row);
    for (const workflow::MotorRow& row : workflow::parameterRows)
        showRowLabels(row);

    // Edit i stands for ratingRows[i], so the order of this array must match the table's first
    // four rows.
    const std::array<QLineEdit*, 4> edits = {ratedPowerField, ratedSpeedField, synchronousSpeedField,
                                             maximumTorqueField};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        paintEdit(edits[i]);
        edits[i]->setAccessibleName(ui::rowAccessibleName(workflow::ratingRows[i]));
        // A screen reader speaks the row from the label, then the value, then this.
        edits[i]->setAccessibleDescription(QString::fromUtf8(workflow::ratingRows[i].unit));
    }
    // Field i is read against parameterRows[i]: its unit, its accessible name and the five state
    // values that showState writes.
    const std::array<QLabel*, 5> fields = {omegaRatedField, omegaSynchronousField, ratedTorqueField, ratedSlipField,
                                           criticalSlipField};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        ui::setTextColour(fields[i], ui::purple);
        // A keyboard stop that a screen reader reads as a read-only text (marked
        // before anything asks for its accessible interface).
        const char* unit = workflow::parameterRows[i].unit;
        // A parameter with no unit gets an empty string.
        ui::makeReadOnlyValue(fields[i], unit ? QString::fromUtf8(unit) : QString());
        fields[i]->setAccessibleName(ui::rowAccessibleName(workflow::parameterRows[i]));
        ui::makeSelectable(fields[i]);
    }

    ratingsPanel->setAccessibleName(QString::fromUtf8(workflow::ratingsPanelName));
    commandsPanel->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    // Each button takes its caption from the workflow texts and, through makeClickable, the hand
    // cursor and the Return key.
    const std::array<std::pair<QPushButton*, const char*>, 3> commands = {
        {{enterButton, workflow::enterCommand},
         {showTableButton, workflow::showTableCommand},
         {exitButton, workflow::exitCommand}}};
    for (const auto& [button, caption] : commands) {
        button->setText(QString::fromUtf8(caption));
        ui::makeClickable(button);
    }

    // Mnemonics are unique among the menu titles and the buttons, and within each menu.
    fileMenu = addMenu(menuBar(), QStringLiteral("N1"), QString::fromUtf8(workflow::fileMenu));
    // Entries are added in menu order, and the separators are named too, so every menu item can be
    // found by its object name.
    saveAction = addEntry(fileMenu, QStringLiteral("N4"), QString::fromUtf8(workflow::saveEntry));
    saveAsAction = addEntry(fileMenu, QStringLiteral("N5"), QString::fromUtf8(workflow::saveAsEntry));
    solutionAction = addEntry(fileMenu, QStringLiteral("SolutionEntry"), QString::fromUtf8(workflow::solutionEntry));
    printSeparator = addSeparator(fileMenu, QStringLiteral("N6"));
    printAction = addEntry(fileMenu, QStringLiteral("N7"), QString::fromUtf8(workflow::printEntry));
    reportTitleAction =
        addEntry(fileMenu, QStringLiteral("ReportTitleEntry"), QString::fromUtf8(report::reportTitleEntry));
    exitSeparator = addSeparator(fileMenu, QStringLiteral("N8"));
    exitAction = addEntry(fileMenu, QStringLiteral("N9"), QString::fromUtf8(workflow::exitEntry));
    chartMenu = addMenu(menuBar(), QStringLiteral("N2"), QString::fromUtf8(workflow::chartMenu));
    showChartAction = addEntry(chartMenu, QStringLiteral("N10"), QString::fromUtf8(workflow::showChartEntry));
    copyChartAction = addEntry(chartMenu, QStringLiteral("N11"), QString::fromUtf8(workflow::copyChartEntry));
    studyAction = addEntry(chartMenu, QStringLiteral("StudyEntry"), QString::fromUtf8(workflow::studyEntry));
    helpMenu = addMenu(menuBar(), QStringLiteral("N3"), QString::fromUtf8(workflow::helpMenu));
    helpAction = addEntry(helpMenu, QStringLiteral("N12"), QString::fromUtf8(workflow::helpEntry));
    aboutAction = addEntry(helpMenu, QStringLiteral("N13"), QString::fromUtf8(workflow::aboutEntry));

    // The usual shortcuts, from every window of the program; each does
    // nothing while its command is unavailable. They are not shown in the
    // menus, whose look stays as it is.
    addShortcut(this, helpAction, QKeySequence::HelpContents);
    addShortcut(this, saveAction, QKeySequence::Save);
    // Save As and Quit are given as explicit keys rather than standard sequences, so the same keys
    // apply wherever the program runs.
    addShortcut(this, saveAsAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addShortcut(this, printAction, QKeySequence::Print);
    addShortcut(this, exitAction, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The menu bar gets its object name only after all three menus are on it.
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    // The edits are connected after paintEdit has set their "0", so that first text sends no
    // inputEdited. From here on, every change to an edit's text is forwarded with the field it
    // belongs to, including a change made by setText.
    const std::array<std::pair<QLineEdit*, workflow::Input>, 4> inputs = {
        {{ratedPowerField, workflow::Input::RatedPower},
         {ratedSpeedField, workflow::Input::RatedSpeed},
         {synchronousSpeedField, workflow::Input::SynchronousSpeed},
         {maximumTorqueField, workflow::Input::MaximumTorque}}};
    for (const auto& [edit, field] : inputs) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, input = field](const QString& text) { emit inputEdited(input, text); });
        // Return in any of the four edits goes through EditReturnPressed.
        connect(edit, &QLineEdit::returnPressed, this, &MainWindow::EditReturnPressed);
    }
    connect(enterButton, &QPushButton::clicked, this, &MainWindow::enterClicked);
    connect(showTableButton, &QPushButton::clicked, this, &MainWindow::showTableClicked);
    // The Exit button and the Exit entry both close the window, which ends the program.
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::close);
    connect(exitAction, &QAction::triggered, this, &MainWindow::close);
    // The plain save entry emits summarySheetClicked; Save As has its own signal.
    connect(saveAction, &QAction::triggered, this, &MainWindow::summarySheetClicked);
    connect(saveAsAction, &QAction::triggered, this, &MainWindow::saveAsClicked);
    connect(solutionAction, &QAction::triggered, this, &MainWindow::solutionClicked);
    connect(printAction, &QAction::triggered, this, &MainWindow::printClicked);
    connect(reportTitleAction, &QAction::triggered, this, &MainWindow::reportTitleClicked);
    connect(showChartAction, &QAction::triggered, this, &MainWindow::showChartClicked);
    connect(copyChartAction, &QAction::triggered, this, &MainWindow::copyChartClicked);
    connect(studyAction, &QAction::triggered, this, &MainWindow::studyClicked);
    connect(helpAction, &QAction::triggered, this, &MainWindow::helpClicked);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutClicked);

    // The window takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::showState(const MainWindowState& state)
{
    showShaded(omegaRatedField, state.omegaRated);
    showShaded(omegaSynchronousField, state.omegaSynchronous);
    showShaded(ratedTorqueField, state.ratedTorque);
    showShaded(ratedSlipField, state.ratedSlip);
    showShaded(criticalSlipField, state.criticalSlip);
    // Every command's availability comes from the state; none is kept here between calls.
    enterButton->setEnabled(state.enterAvailable);
    showTableButton->setEnabled(state.showTableAvailable);
    saveAction->setEnabled(state.saveAvailable);
    saveAsAction->setEnabled(state.saveAsAvailable);
    // The solution and the study are of the calculated motor, as what
    // "Зберігти як ..." writes.
    solutionAction->setEnabled(state.saveAsAvailable);
    studyAction->setEnabled(state.saveAsAvailable);
    printAction->setEnabled(state.printAvailable);
    showChartAction->setEnabled(state.showChartAvailable);
    copyChartAction->setEnabled(state.copyChartAvailable);
}

void MainWindow::changeEvent(QEvent* event)
{
    // The signal goes out first, and the event then goes on to QMainWindow's own handling.
    if (event->type() == QEvent::LocaleChange)
        emit regionalSettingsChanged();
    QMainWindow::changeEvent(event);
}

// Return in a field does what "Ввести параметри двигуна" does, when it can.
void MainWindow::EditReturnPressed()
{
    // Pressing the button, rather than emitting enterClicked directly, sends Return through the
    // same clicked path that a mouse click takes.
    if (enterButton->isEnabled())
        enterButton->click();
}
