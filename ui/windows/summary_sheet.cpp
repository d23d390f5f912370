/*
 * Builds the white summary sheet from its form: nine value labels for the ratings and parameters,
 * their captions, and the characteristic table in two blocks filled by fillTableBlocks. showState
 * rewrites each value and cell only where its text has changed, so unchanged fields keep their
 * size and selection. The copy command is enabled only when some cell has text. Copying itself is
 * passed on through copyTableClicked.
 */
#include "ui/windows/summary_sheet.h"

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_text.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/forms.h"
#include "ui/windows/table_blocks.h"
#include "ui_summary_sheet.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The main-window row of the sheet's n-th value field: four ratings, then five parameters.
const workflow::MotorRow& sheetRow(std::size_t n)
{
    using workflow::parameterRows, workflow::ratingRows;
    // Indices below ratingRows.size() pick a rating row, and later ones pick from parameterRows.
    // With four ratings, n = 5 gives parameterRows[1]. The constructor's value order must follow
    // this layout.
    return n < ratingRows.size() ? ratingRows[n] : parameterRows[n - ratingRows.size()];
}

// A value field is as large as its text plus its border; empty, a small square.
void showValue(QLabel* field, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    // Unchanged text returns at once, so the field is neither rewritten nor resized.
    if (value == field->text())
        return;
    ui::showSelectable(field, value);
    if (value.isEmpty()) {
        // An empty value keeps a 4 by 4 px square, so the field stays in place for the keyboard.
        field->resize(4, 4);
        return;
    }
    const QFontMetrics metrics(field->font());
    // Two pixels of border on each side: text 36 px wide and 15 px high gives a 40 by 19 field.
    field->resize(metrics.horizontalAdvance(value) + 4, metrics.height() + 4);
}

} // namespace

SummarySheet::SummarySheet()
{
    Ui::SummarySheetForm form;
    form.setupUi(this);
    ui::applyPixelSizes(this);
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::tableWindowTitle), size());
    setWindowIcon(ui::programIcon());
    // Its caption is the table window's: the description tells them apart.
    setAccessibleDescription(QString::fromUtf8(workflow::summarySheetDescription));
    // The window is placed where the form's screenPosition property says. If the property is
    // missing, it goes to the origin.
    move(property("screenPosition").toPoint());
    ui::setBackground(this, Qt::white);

    sheetBox = form.GroupBox1;
    sheetBox->setTitle(QString::fromUtf8(workflow::sheetCaption));
    // The style's own group box is shaded; the sheet is white throughout.
    sheetBox->setStyleSheet(QStringLiteral(
        "QGroupBox { background: white; border: 1px solid #a0a0a0; margin-top: 9px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"));
    ratedPowerField = form.StaticText1;
    ratedSpeedField = form.StaticText2;
    synchronousSpeedField = form.StaticText3;
    maximumTorqueField = form.StaticText4;
    omegaRatedField = form.StaticText5;
    omegaSynchronousField = form.StaticText6;
    ratedTorqueField = form.StaticText7;
    ratedSlipField = form.StaticText8;
    criticalSlipField = form.StaticText9;

    for (std::size_t i = 0; i < workflow::sheetLabels.size(); ++i) {
        // The form must have a label named Label1 up to LabelN, where N is the number of
        // sheetLabels; findChild finds each by that name.
        auto* label = findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
        label->setText(QString::fromUtf8(workflow::sheetLabels[i]));
        ui::setTextColour(label, Qt::black);
    }

    firstBlock = form.Panel1;
    secondBlock = form.Panel3;
    // The grid positions come from the form's own properties; the texts are black and the
    // background is white.
    const ui::TableBlockStyle style{ui::designedTableGrid(this), font(), Qt::black, Qt::black, QColor(Qt::white)};
    cells = ui::fillTableBlocks(firstBlock, secondBlock, style);

    // The values can be selected with the mouse and copied; a right click
    // still opens the sheet's own menu. The keyboard reaches each in turn,
    // named by its row with the unit.
    const std::array<QLabel*, 9> values = {ratedPowerField,    ratedSpeedField, synchronousSpeedField,
                                           maximumTorqueField, omegaRatedField, omegaSynchronousField,
                                           ratedTorqueField,   ratedSlipField,  criticalSlipField};
    for (std::size_t i = 0; i < values.size(); ++i) {
        ui::makeReadOnlyValue(values[i], {});
        // Each accessible name comes from the row at the same index, so this array's order must
        // match sheetRow.
        values[i]->setAccessibleName(ui::rowAccessibleName(sheetRow(i)));
        ui::makeSelectable(values[i]);
    }
    for (QLabel* cell : cells)
        ui::makeSelectable(cell);

    ui::hideOnEscape(this);
    copyTableAction = ui::addCopyTableCommand(this);
    connect(copyTableAction, &QAction::triggered, this, &SummarySheet::copyTableClicked);
}

void SummarySheet::showState(const workflow::SummarySheetState& state)
{
    // The same field order as the constructor's array, paired with the state's strings.
    const std::array<std::pair<QLabel*, const std::string*>, 9> values = {{
        {ratedPowerField, &state.ratedPower},
        {ratedSpeedField, &state.ratedSpeed},
        {synchronousSpeedField, &state.synchronousSpeed},
        {maximumTorqueField, &state.maximumTorque},
        {omegaRatedField, &state.omegaRated},
        {omegaSynchronousField, &state.omegaSynchronous},
        {ratedTorqueField, &state.ratedTorque},
        {ratedSlipField, &state.ratedSlip},
        {criticalSlipField, &state.criticalSlip},
    }};
    for (std::size_t i = 0; i < values.size(); ++i)
        showValue(values[i].first, *values[i].second);
    for (std::size_t i = 0; i < workflow::cellCount; ++i)
        ui::showCellText(cells[i], i, state.cells[i]);
    // Copying is offered only if at least one cell has text.
    copyTableAction->setEnabled(std::any_of(state.cells.begin(), state.cells.end(),
                                      [](const std::string& cell) { return !cell.empty(); }));
}
