/*
 * Builds the table window from its Designer form and lets fillTableBlocks create the cells inside
 * the form's two block panels. It then captions and wires the four command buttons and a copy
 * action, re-raising their clicks as the window's signals. The window keeps no table data of its
 * own: showState copies each cell's text and shade, and which commands are available, from a
 * TableWindowState whenever the workflow hands one over.
 */
#include "ui/windows/table_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/forms.h"
#include "ui/windows/table_blocks.h"
#include "ui_table_window.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <utility>

TableWindow::TableWindow()
{
    Ui::TableWindowForm form;
    form.setupUi(this);
    // The pixel sizes are applied before size() is read, so the fixed window size is the form's
    // adjusted size.
    ui::applyPixelSizes(this);
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::tableWindowTitle), size());
    setWindowIcon(ui::tableIcon());

    firstBlock = form.Panel1;
    secondBlock = form.Panel3;
    // The grid comes from this window's form properties and the font from the first block. Row
    // headers are red and slip headers blue, and with no background the window's own shows
    // through.
    const ui::TableBlockStyle style{ui::designedTableGrid(this), firstBlock->font(), ui::red, ui::blue, std::nullopt};
    cells = ui::fillTableBlocks(firstBlock, secondBlock, style);

    commandsPanel = form.Panel2;
    commandsPanel->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    calculateButton = form.Button1;
    showChartButton = form.Button2;
    resetButton = form.Button4;
    closeButton = form.Button3;
    // The captions come from the workflow texts and replace whatever the form set. Each pair keeps
    // a button with its own caption.
    const std::array<std::pair<QPushButton*, const char*>, 4> commands = {
        {{calculateButton, workflow::calculateCommand},
         {showChartButton, workflow::showChartCommand},
         {resetButton, workflow::resetCommand},
         {closeButton, workflow::closeCommand}}};
    for (const auto& [button, caption] : commands) {
        button->setText(QString::fromUtf8(caption));
        ui::makeClickable(button);
    }
    // Show chart starts off and stays off until a state from showState turns it on.
    showChartButton->setEnabled(false);
    // The cells, above the commands, are reached first.
    ui::moveToEndOfTabOrder(commandsPanel);

    ui::hideOnEscape(this);
    copyTableAction = ui::addCopyTableCommand(this);
    connect(copyTableAction, &QAction::triggered, this, &TableWindow::copyTableClicked);

    connect(calculateButton, &QPushButton::clicked, this, &TableWindow::calculateClicked);
    connect(showChartButton, &QPushButton::clicked, this, &TableWindow::showChartClicked);
    // Close only hides the window, so the same widgets and cells are reused when it is shown
    // again.
    connect(closeButton, &QPushButton::clicked, this, &TableWindow::hide);
    connect(resetButton, &QPushButton::clicked, this, &TableWindow::resetClicked);
}

void TableWindow::showState(const workflow::TableWindowState& state)
{
    // cells and state.cells share one index. showCellText also derives the cell's accessible name
    // from that index and the text.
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
    // This order is not the buttons' on-screen order: Close is tried before Reset. With Calculate
    // and Show chart both off, focus therefore lands on Close. If no button is enabled, focus is
    // left where it was.
    for (QPushButton* button : {calculateButton, showChartButton, closeButton, resetButton}) {
        if (button->isEnabled()) {
            button->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}
