#include "ui/windows/main_window.h"

#include "report/report_title.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_text.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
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

QGroupBox* makeGroupBox(QWidget* parent, const QString& name, const QString& title, const QRect& geometry)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(ui::sansSerif(16));
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(palette);
    ui::setBackground(box, ui::activeBorder);
    return box;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int y)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(384, y, 113, 28);
    edit->setFont(ui::sansSerif(16, true));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ui::navy);
    edit->setPalette(palette);
    edit->setText(QStringLiteral("0")); // laid out once, in its own font
    return edit;
}

QLabel* makeParameterField(QWidget* parent, const QString& name, int y)
{
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    field->setGeometry(376, y, 113, 24);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFont(ui::sansSerif(16, true));
    QPalette palette = field->palette();
    palette.setColor(QPalette::WindowText, ui::purple);
    field->setPalette(palette);
    return field;
}

constexpr std::array<int, 5> rowY = {25, 60, 95, 130, 165};
constexpr std::array<int, 4> editY = {22, 56, 90, 125};
constexpr std::array<int, 5> fieldY = {24, 59, 94, 129, 164};

// Designer names of the labels: one run of numbers over both group boxes.
// Returns the row's label.
QLabel* addRowLabels(QWidget* box, const workflow::MotorRow& row, int y, int& labelNumber)
{
    const QFont font = ui::sansSerif(16);
    QLabel* label = ui::makeLabel(box, QStringLiteral("Label%1").arg(labelNumber++), QString::fromUtf8(row.label),
                                  {40, y, 336, 20}, font, ui::navy);
    if (row.unit)
        ui::makeLabel(box, QStringLiteral("Label%1").arg(labelNumber++), QString::fromUtf8(row.unit),
                      {512, y, 52, 20}, font, ui::navy);
    return label;
}

// A row's field: named by its row, its label its buddy.
void nameByRow(QWidget* field, QLabel* label, const workflow::MotorRow& row)
{
    field->setAccessibleName(ui::rowAccessibleName(row));
    label->setBuddy(field);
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
    if (field->text() != text)
        ui::showSelectable(field, text);
    ui::showShade(field, value.shade);
}

} // namespace

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(workflow::mainWindowTitle));
    setWindowIcon(ui::programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(ui::sansSerif(11));

    auto* client = new QWidget(this);
    client->setFixedSize(601, 459);
    setCentralWidget(client);

    ratingsPanel = ui::makePanel(client, QStringLiteral("Panel1"), {0, 0, 601, 401}, ui::Bevel::DoubleLowered);
    ratingsBox = makeGroupBox(ratingsPanel, QStringLiteral("GroupBox1"), QString::fromUtf8(workflow::ratingsCaption),
                              {16, 8, 569, 161});
    parametersBox = makeGroupBox(ratingsPanel, QStringLiteral("GroupBox2"),
                                 QString::fromUtf8(workflow::parametersCaption), {16, 180, 569, 205});
    int labelNumber = 1;
    std::array<QLabel*, 4> ratingLabels{};
    std::array<QLabel*, 5> parameterLabels{};
    for (std::size_t i = 0; i < workflow::ratingRows.size(); ++i)
        ratingLabels[i] = addRowLabels(ratingsBox, workflow::ratingRows[i], rowY[i], labelNumber);
    for (std::size_t i = 0; i < workflow::parameterRows.size(); ++i)
        parameterLabels[i] = addRowLabels(parametersBox, workflow::parameterRows[i], rowY[i], labelNumber);

    ratedPowerField = makeEdit(ratingsBox, QStringLiteral("Edit1"), editY[0]);
    ratedSpeedField = makeEdit(ratingsBox, QStringLiteral("Edit2"), editY[1]);
    synchronousSpeedField = makeEdit(ratingsBox, QStringLiteral("Edit3"), editY[2]);
    maximumTorqueField = makeEdit(ratingsBox, QStringLiteral("Edit4"), editY[3]);
    omegaRatedField = makeParameterField(parametersBox, QStringLiteral("StaticText1"), fieldY[0]);
    omegaSynchronousField = makeParameterField(parametersBox, QStringLiteral("StaticText2"), fieldY[1]);
    ratedTorqueField = makeParameterField(parametersBox, QStringLiteral("StaticText3"), fieldY[2]);
    ratedSlipField = makeParameterField(parametersBox, QStringLiteral("StaticText4"), fieldY[3]);
    criticalSlipField = makeParameterField(parametersBox, QStringLiteral("StaticText5"), fieldY[4]);
    const std::array<QLineEdit*, 4> edits = {ratedPowerField, ratedSpeedField, synchronousSpeedField,
                                             maximumTorqueField};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        nameByRow(edits[i], ratingLabels[i], workflow::ratingRows[i]);
        // A screen reader speaks the row from the label, then the value, then this.
        edits[i]->setAccessibleDescription(QString::fromUtf8(workflow::ratingRows[i].unit));
    }
    const std::array<QLabel*, 5> fields = {omegaRatedField, omegaSynchronousField, ratedTorqueField, ratedSlipField,
                                           criticalSlipField};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A keyboard stop that a screen reader reads as a read-only text (marked
        // before anything asks for its accessible interface).
        const char* unit = workflow::parameterRows[i].unit;
        ui::makeReadOnlyValue(fields[i], unit ? QString::fromUtf8(unit) : QString());
        nameByRow(fields[i], parameterLabels[i], workflow::parameterRows[i]);
        ui::makeSelectable(fields[i]);
    }

    ratingsPanel->setAccessibleName(QString::fromUtf8(workflow::ratingsPanelName));
    commandsPanel = ui::makePanel(client, QStringLiteral("Panel2"), {0, 403, 601, 56}, ui::Bevel::Lowered);
    commandsPanel->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    enterButton = ui::makeButton(commandsPanel, QStringLiteral("Button1"), QString::fromUtf8(workflow::enterCommand),
                                 {8, 10, 201, 35});
    showTableButton = ui::makeButton(commandsPanel, QStringLiteral("Button2"),
                                     QString::fromUtf8(workflow::showTableCommand), {224, 10, 185, 35});
    exitButton = ui::makeButton(commandsPanel, QStringLiteral("Button3"), QString::fromUtf8(workflow::exitCommand),
                                {464, 10, 129, 35});

    // Mnemonics are unique among the menu titles and the buttons, and within each menu.
    fileMenu = addMenu(menuBar(), QStringLiteral("N1"), QString::fromUtf8(workflow::fileMenu));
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
    helpMenu = addMenu(menuBar(), QStringLiteral("N3"), QString::fromUtf8(workflow::helpMenu));
    helpAction = addEntry(helpMenu, QStringLiteral("N12"), QString::fromUtf8(workflow::helpEntry));
    aboutAction = addEntry(helpMenu, QStringLiteral("N13"), QString::fromUtf8(workflow::aboutEntry));

    // The usual shortcuts, from every window of the program; each does
    // nothing while its command is unavailable. They are not shown in the
    // menus, whose look stays as it is.
    addShortcut(this, helpAction, QKeySequence::HelpContents);
    addShortcut(this, saveAction, QKeySequence::Save);
    addShortcut(this, saveAsAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addShortcut(this, printAction, QKeySequence::Print);
    addShortcut(this, exitAction, QKeySequence(Qt::CTRL | Qt::Key_Q));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    setTabOrder(ratedPowerField, ratedSpeedField);
    setTabOrder(ratedSpeedField, synchronousSpeedField);
    setTabOrder(synchronousSpeedField, maximumTorqueField);
    setTabOrder(maximumTorqueField, omegaRatedField);
    setTabOrder(omegaRatedField, omegaSynchronousField);
    setTabOrder(omegaSynchronousField, ratedTorqueField);
    setTabOrder(ratedTorqueField, ratedSlipField);
    setTabOrder(ratedSlipField, criticalSlipField);
    setTabOrder(criticalSlipField, enterButton);
    setTabOrder(enterButton, showTableButton);
    setTabOrder(showTableButton, exitButton);

    const std::array<std::pair<QLineEdit*, workflow::Input>, 4> inputs = {
        {{ratedPowerField, workflow::Input::RatedPower},
         {ratedSpeedField, workflow::Input::RatedSpeed},
         {synchronousSpeedField, workflow::Input::SynchronousSpeed},
         {maximumTorqueField, workflow::Input::MaximumTorque}}};
    for (const auto& [edit, field] : inputs) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, input = field](const QString& text) { emit inputEdited(input, text); });
        connect(edit, &QLineEdit::returnPressed, this, &MainWindow::EditReturnPressed);
    }
    connect(enterButton, &QPushButton::clicked, this, &MainWindow::enterClicked);
    connect(showTableButton, &QPushButton::clicked, this, &MainWindow::showTableClicked);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::close);
    connect(exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(saveAction, &QAction::triggered, this, &MainWindow::summarySheetClicked);
    connect(saveAsAction, &QAction::triggered, this, &MainWindow::saveAsClicked);
    connect(solutionAction, &QAction::triggered, this, &MainWindow::solutionClicked);
    connect(printAction, &QAction::triggered, this, &MainWindow::printClicked);
    connect(reportTitleAction, &QAction::triggered, this, &MainWindow::reportTitleClicked);
    connect(showChartAction, &QAction::triggered, this, &MainWindow::showChartClicked);
    connect(copyChartAction, &QAction::triggered, this, &MainWindow::copyChartClicked);
    connect(helpAction, &QAction::triggered, this, &MainWindow::helpClicked);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutClicked);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::showState(const MainWindowState& state)
{
    showShaded(omegaRatedField, state.omegaRated);
    showShaded(omegaSynchronousField, state.omegaSynchronous);
    showShaded(ratedTorqueField, state.ratedTorque);
    showShaded(ratedSlipField, state.ratedSlip);
    showShaded(criticalSlipField, state.criticalSlip);
    enterButton->setEnabled(state.enterAvailable);
    showTableButton->setEnabled(state.showTableAvailable);
    saveAction->setEnabled(state.saveAvailable);
    saveAsAction->setEnabled(state.saveAsAvailable);
    // The solution is of the calculated motor, as what "Зберігти як ..." writes.
    solutionAction->setEnabled(state.saveAsAvailable);
    printAction->setEnabled(state.printAvailable);
    showChartAction->setEnabled(state.showChartAvailable);
    copyChartAction->setEnabled(state.copyChartAvailable);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        emit regionalSettingsChanged();
    QMainWindow::changeEvent(event);
}

// Return in a field does what "Ввести параметри двигуна" does, when it can.
void MainWindow::EditReturnPressed()
{
    if (enterButton->isEnabled())
        enterButton->click();
}
