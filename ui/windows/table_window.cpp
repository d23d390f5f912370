#include "ui/windows/table_window.h"

#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/table_blocks.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::tableWindowTitle),
                        {793, 486});
    setWindowIcon(ui::tableIcon());

    const ui::TableBlockStyle style{793, 217, {16, 65, 113, 161}, 17, 41, 72, 72, ui::sansSerif(16, true),
                                    ui::red, ui::blue, std::nullopt};
    const ui::TableBlocks blocks = ui::makeTableBlocks(this, 0, 217, style);
    Panel1 = blocks.Panel1;
    Panel3 = blocks.Panel3;
    cells = blocks.cells;

    Panel2 = ui::makePanel(this, QStringLiteral("Panel2"), {0, 437, 793, 49}, ui::Bevel::Lowered);
    Panel2->setAccessibleName(QString::fromUtf8(workflow::commandsPanelName));
    Button1 = ui::makeButton(Panel2, QStringLiteral("Button1"),
                             QString::fromUtf8(workflow::calculateCommand), {8, 7, 361, 35});
    Button2 = ui::makeButton(Panel2, QStringLiteral("Button2"), QString::fromUtf8(workflow::showChartCommand), {384, 7, 137, 35});
    Button4 = ui::makeButton(Panel2, QStringLiteral("Button4"), QString::fromUtf8(workflow::resetCommand), {536, 7, 145, 35});
    Button3 = ui::makeButton(Panel2, QStringLiteral("Button3"), QString::fromUtf8(workflow::closeCommand), {696, 7, 89, 35});
    Button2->setEnabled(false);
    // The keyboard order is the designer's: Close comes before Reset.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);

    ui::hideOnEscape(this);
    CopyTable = ui::addCopyTableCommand(this);
    connect(CopyTable, &QAction::triggered, this, &TForm2::copyTableClicked);

    connect(Button1, &QPushButton::clicked, this, &TForm2::calculateClicked);
    connect(Button2, &QPushButton::clicked, this, &TForm2::showChartClicked);
    connect(Button3, &QPushButton::clicked, this, &TForm2::hide);
    connect(Button4, &QPushButton::clicked, this, &TForm2::resetClicked);
}

void TForm2::showState(const workflow::TableWindowState& state)
{
    for (std::size_t i = 0; i < workflow::cellCount; ++i) {
        ui::showCellText(cells[i], i, state.cells[i].text);
        ui::showShade(cells[i], state.cells[i].shade);
    }
    Button1->setEnabled(state.Button1);
    Button2->setEnabled(state.Button2);
    // The table holds a whole calculation exactly while Show chart is on.
    CopyTable->setEnabled(state.Button2);
}

void TForm2::focusFirstAvailableCommand()
{
    for (QPushButton* button : {Button1, Button2, Button3, Button4}) {
        if (button->isEnabled()) {
            button->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}
