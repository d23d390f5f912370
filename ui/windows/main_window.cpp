#include "ui/windows/main_window.h"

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

TForm1::TForm1()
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

    Panel1 = ui::makePanel(client, QStringLiteral("Panel1"), {0, 0, 601, 401}, ui::Bevel::DoubleLowered);
    GroupBox1 = makeGroupBox(Panel1, QStringLiteral("GroupBox1"), QString::fromUtf8(workflow::ratingsCaption),
                             {16, 8, 569, 161});
    GroupBox2 = makeGroupBox(Panel1, QStringLiteral("GroupBox2"), QString::fromUtf8(workflow::parametersCaption),
                             {16, 180, 569, 205});
    int labelNumber = 1;
    std::array<QLabel*, 4> ratingLabels{};
    std::array<QLabel*, 5> parameterLabels{};
    for (std::size_t i = 0; i < workflow::ratingRows.size(); ++i)
        ratingLabels[i] = addRowLabels(GroupBox1, workflow::ratingRows[i], rowY[i], labelNumber);
    for (std::size_t i = 0; i < workflow::parameterRows.size(); ++i)
        parameterLabels[i] = addRowLabels(GroupBox2, workflow::parameterRows[i], rowY[i], labelNumber);

    Edit1 = makeEdit(GroupBox1, QStringLiteral("Edit1"), editY[0]);
    Edit2 = makeEdit(GroupBox1, QStringLiteral("Edit2"), editY[1]);
    Edit3 = makeEdit(GroupBox1, QStringLiteral("Edit3"), editY[2]);
    Edit4 = makeEdit(GroupBox1, QStringLiteral("Edit4"), editY[3]);
    StaticText1 = makeParameterField(GroupBox2, QStringLiteral("StaticText1"), fieldY[0]);
    StaticText2 = makeParameterField(GroupBox2, QStringLiteral("StaticText2"), fieldY[1]);
    StaticText3 = makeParameterField(GroupBox2, QStringLiteral("StaticText3"), fieldY[2]);
    StaticText4 = makeParameterField(GroupBox2, QStringLiteral("StaticText4"), fieldY[3]);
    StaticText5 = makeParameterField(GroupBox2, QStringLiteral("StaticText5"), fieldY[4]);
    const std::array<QLineEdit*, 4> edits = {Edit1, Edit2, Edit3, Edit4};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        nameByRow(edits[i], ratingLabels[i], workflow::ratingRows[i]);
        // A screen reader speaks the row from the label, then the value, then this.
        edits[i]->setAccessibleDescription(QString::fromUtf8(workflow::ratingRows[i].unit));
    }
    const std::array<QLabel*, 5> fields = {StaticText1, StaticText2, StaticText3, StaticText4, StaticText5};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A keyboard stop that a screen reader reads as a read-only text (marked
        // before anything asks for its accessible interface).
        const char* unit = workflow::parameterRows[i].unit;
        ui::makeReadOnlyValue(fields[i], unit ? QString::fromUtf8(unit) : QString());
        nameByRow(fields[i], parameterLabels[i], workflow::parameterRows[i]);
        ui::makeSelectable(fields[i]);
    }

    Panel1->setAccessibleName(QString::fromUtf8(workflow::ratingsPanelName));
    Panel2 = ui::makePanel(client, QStringLiteral("Panel2"), {0, 403, 601, 56}, ui::Bevel::Lowered);
    Panel2->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    Button1 = ui::makeButton(Panel2, QStringLiteral("Button1"), QString::fromUtf8(workflow::enterCommand),
                             {8, 10, 201, 35});
    Button2 = ui::makeButton(Panel2, QStringLiteral("Button2"), QString::fromUtf8(workflow::showTableCommand),
                             {224, 10, 185, 35});
    Button3 = ui::makeButton(Panel2, QStringLiteral("Button3"), QString::fromUtf8(workflow::exitCommand),
                             {464, 10, 129, 35});

    // Mnemonics are unique among the menu titles and the buttons, and within each menu.
    N1 = addMenu(menuBar(), QStringLiteral("N1"), QString::fromUtf8(workflow::fileMenu));
    N4 = addEntry(N1, QStringLiteral("N4"), QString::fromUtf8(workflow::saveEntry));
    N5 = addEntry(N1, QStringLiteral("N5"), QString::fromUtf8(workflow::saveAsEntry));
    N6 = addSeparator(N1, QStringLiteral("N6"));
    N7 = addEntry(N1, QStringLiteral("N7"), QString::fromUtf8(workflow::printEntry));
    N8 = addSeparator(N1, QStringLiteral("N8"));
    N9 = addEntry(N1, QStringLiteral("N9"), QString::fromUtf8(workflow::exitEntry));
    N2 = addMenu(menuBar(), QStringLiteral("N2"), QString::fromUtf8(workflow::chartMenu));
    N10 = addEntry(N2, QStringLiteral("N10"), QString::fromUtf8(workflow::showChartEntry));
    N11 = addEntry(N2, QStringLiteral("N11"), QString::fromUtf8(workflow::copyChartEntry));
    N3 = addMenu(menuBar(), QStringLiteral("N3"), QString::fromUtf8(workflow::helpMenu));
    N12 = addEntry(N3, QStringLiteral("N12"), QString::fromUtf8(workflow::helpEntry));
    N13 = addEntry(N3, QStringLiteral("N13"), QString::fromUtf8(workflow::aboutEntry));

    // The usual shortcuts, from every window of the program; each does
    // nothing while its command is unavailable. They are not shown in the
    // menus, whose look stays as it is.
    addShortcut(this, N12, QKeySequence::HelpContents);
    addShortcut(this, N4, QKeySequence::Save);
    addShortcut(this, N5, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addShortcut(this, N7, QKeySequence::Print);
    addShortcut(this, N9, QKeySequence(Qt::CTRL | Qt::Key_Q));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, StaticText1);
    setTabOrder(StaticText1, StaticText2);
    setTabOrder(StaticText2, StaticText3);
    setTabOrder(StaticText3, StaticText4);
    setTabOrder(StaticText4, StaticText5);
    setTabOrder(StaticText5, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    const std::array<std::pair<QLineEdit*, workflow::Input>, 4> inputs = {
        {{Edit1, workflow::Input::Edit1}, {Edit2, workflow::Input::Edit2}, {Edit3, workflow::Input::Edit3},
         {Edit4, workflow::Input::Edit4}}};
    for (const auto& [edit, field] : inputs) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, input = field](const QString& text) { emit inputEdited(input, text); });
        connect(edit, &QLineEdit::returnPressed, this, &TForm1::EditReturnPressed);
    }
    connect(Button1, &QPushButton::clicked, this, &TForm1::enterClicked);
    connect(Button2, &QPushButton::clicked, this, &TForm1::showTableClicked);
    connect(Button3, &QPushButton::clicked, this, &TForm1::close);
    connect(N9, &QAction::triggered, this, &TForm1::close);
    connect(N4, &QAction::triggered, this, &TForm1::summarySheetClicked);
    connect(N5, &QAction::triggered, this, &TForm1::saveAsClicked);
    connect(N7, &QAction::triggered, this, &TForm1::printClicked);
    connect(N10, &QAction::triggered, this, &TForm1::showChartClicked);
    connect(N11, &QAction::triggered, this, &TForm1::copyChartClicked);
    connect(N12, &QAction::triggered, this, &TForm1::helpClicked);
    connect(N13, &QAction::triggered, this, &TForm1::aboutClicked);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::showState(const MainWindowState& state)
{
    showShaded(StaticText1, state.StaticText1);
    showShaded(StaticText2, state.StaticText2);
    showShaded(StaticText3, state.StaticText3);
    showShaded(StaticText4, state.StaticText4);
    showShaded(StaticText5, state.StaticText5);
    Button1->setEnabled(state.Button1);
    Button2->setEnabled(state.Button2);
    N4->setEnabled(state.N4);
    N5->setEnabled(state.N5);
    N7->setEnabled(state.N7);
    N10->setEnabled(state.N10);
    N11->setEnabled(state.N11);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        emit regionalSettingsChanged();
    QMainWindow::changeEvent(event);
}

// Return in a field does what "Ввести параметри двигуна" does, when it can.
void TForm1::EditReturnPressed()
{
    if (Button1->isEnabled())
        Button1->click();
}
