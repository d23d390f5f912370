#include "ui/windows/table_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/table_blocks.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

TableWindow::TableWindow()
{
    setObjectName(QStringLiteral("Form2"));
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::tableWindowTitle),
                        {793, 486});
    setWindowIcon(ui::tableIcon());

    const ui::TableBlockStyle style{{16, 65, 113, 161}, 17, 41, 72, 72, ui::sansSerif(16, true),
                                    ui::red, ui::blue, std::nullopt};
    firstBlock = ui::makePanel(this, QStringLiteral("Panel1"), {0, 0, 793, 217}, ui::Bevel::Lowered);
    secondBlock = ui::makePanel(this, QStringLiteral("Panel3"), {0, 217, 793, 217}, ui::Bevel::Lowered);
    cells = ui::fillTableBlocks(firstBlock, secondBlock, style);

    commandsPanel = ui::makePanel(this, QStringLiteral("Panel2"), {0, 437, 793, 49}, ui::Bevel::Lowered);
    commandsPanel->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    calculateButton = ui::makeButton(commandsPanel, QStringLiteral("Button1"),
                                     QString::fromUtf8(workflow::calculateCommand), {8, 7, 361, 35});
    showChartButton = ui::makeButton(commandsPanel, QStringLiteral("Button2"),
                                     QString::fromUtf8(workflow::showChartCommand), {384, 7, 137, 35});
    resetButton = ui::makeButton(commandsPanel, QStringLiteral("Button4"), QString::fromUtf8(workflow::resetCommand),
                                 {536, 7, 145, 35});
    closeButton = ui::makeButton(commandsPanel, QStringLiteral("Button3"), QString::fromUtf8(workflow::closeCommand),
                                 {696, 7, 89, 35});
    showChartButton->setEnabled(false);
    // The keyboard order is the designer's: Close comes before Reset.
    setTabOrder(calculateButton, showChartButton);
    setTabOrder(showChartButton, closeButton);
    setTabOrder(closeButton, resetButton);

    ui::hideOnEscape(this);
    copyTableAction = ui::addCopyTableCommand(this);
    connect(copyTableAction, &QAction::triggered, this, &TableWindow::copyTableClicked);

    connect(calculateButton, &QPushButton::clicked, this, &TableWindow::calculateClicked);
    connect(showChartButton, &QPushButton::clicked, this, &TableWindow::showChartClicked);
    connect(closeButton, &QPushButton::clicked, this, &TableWindow::hide);
    connect(resetButton, &QPushButton::clicked, this, &TableWindow::resetClicked);
}

void TableWindow::showState(const workflow::TableWindowState& state)
{
    for (std::size_t i = 0; i < workflow::cellCount; ++i) {
        ui::showCellText(cells[i], i, state.cells[i].text);
        ui::showShade(cells[i], state.cells[i].shade);
    }
    calculateButton->setEnabled(state.calculateAvailable);
    showChartButton->setEnabled(state.showChartAvailable);
    // The table holds a whole calculation exactly while Show chart is on.
    copyTableAction->setEnabled(state.showChartAvailable);
}

void TableWindow::focusFirstAvailableCommand()
{
    for (QPushButton* button : {calculateButton, showChartButton, closeButton, resetButton}) {
        if (button->isEnabled()) {
            button->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}
