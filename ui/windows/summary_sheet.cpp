#include "ui/windows/summary_sheet.h"

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_text.h"
#include "ui/window_icons.h"
#include "ui/windows/controls.h"
#include "ui/windows/table_blocks.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>
#include <utility>

namespace {

QFont sheetFont() { return ui::sansSerif(16); }

QLabel* makeValueField(QWidget* parent, const QString& name, QPoint position)
{
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    field->setFont(sheetFont());
    field->setIndent(0);
    field->setGeometry(position.x(), position.y(), 4, 4);
    return field;
}

// The main-window row of the sheet's n-th value field: four ratings, then five parameters.
const workflow::MotorRow& sheetRow(std::size_t n)
{
    using workflow::parameterRows, workflow::ratingRows;
    return n < ratingRows.size() ? ratingRows[n] : parameterRows[n - ratingRows.size()];
}

// A value field is as large as its text plus its border; empty, a small square.
void showValue(QLabel* field, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    if (value == field->text())
        return;
    ui::showSelectable(field, value);
    if (value.isEmpty()) {
        field->resize(4, 4);
        return;
    }
    const QFontMetrics metrics(field->font());
    field->resize(metrics.horizontalAdvance(value) + 4, metrics.height() + 4);
}

} // namespace

SummarySheet::SummarySheet()
{
    setObjectName(QStringLiteral("Form6"));
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::tableWindowTitle),
                        {736, 415});
    setWindowIcon(ui::programIcon());
    // Its caption is the table window's: the description tells them apart.
    setAccessibleDescription(QString::fromUtf8(workflow::summarySheetDescription));
    move(41, 66);
    setFont(sheetFont());
    ui::setBackground(this, Qt::white);

    sheetBox = new QGroupBox(QString::fromUtf8(workflow::sheetCaption), this);
    sheetBox->setObjectName(QStringLiteral("GroupBox1"));
    sheetBox->setGeometry(0, 0, 735, 179);
    // The style's own group box is shaded; the sheet is white throughout.
    sheetBox->setStyleSheet(QStringLiteral(
        "QGroupBox { background: white; border: 1px solid #a0a0a0; margin-top: 9px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"));

    ratedPowerField = makeValueField(sheetBox, QStringLiteral("StaticText1"), {96, 24});
    ratedSpeedField = makeValueField(sheetBox, QStringLiteral("StaticText2"), {96, 52});
    synchronousSpeedField = makeValueField(sheetBox, QStringLiteral("StaticText3"), {96, 80});
    maximumTorqueField = makeValueField(sheetBox, QStringLiteral("StaticText4"), {96, 108});
    omegaRatedField = makeValueField(sheetBox, QStringLiteral("StaticText5"), {384, 24});
    omegaSynchronousField = makeValueField(sheetBox, QStringLiteral("StaticText6"), {384, 52});
    ratedTorqueField = makeValueField(sheetBox, QStringLiteral("StaticText7"), {384, 80});
    ratedSlipField = makeValueField(sheetBox, QStringLiteral("StaticText8"), {384, 108});
    criticalSlipField = makeValueField(sheetBox, QStringLiteral("StaticText9"), {384, 136});

    // Each label has the room up to the next field or unit.
    constexpr std::array<QRect, workflow::sheetLabels.size()> labelPlaces = {{
        {16, 25, 78, 20}, {200, 26, 90, 20}, {16, 53, 78, 20}, {200, 53, 90, 20},
        {16, 81, 78, 20}, {200, 82, 90, 20}, {16, 109, 78, 20}, {200, 110, 90, 20},
        {296, 25, 86, 20}, {496, 25, 90, 20}, {296, 53, 86, 20}, {496, 53, 90, 20},
        {296, 82, 86, 20}, {496, 82, 90, 20}, {296, 109, 86, 20}, {296, 137, 86, 20},
    }};
    for (std::size_t i = 0; i < labelPlaces.size(); ++i)
        ui::makeLabel(sheetBox, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(workflow::sheetLabels[i]),
                      labelPlaces[i], sheetFont(), Qt::black);

    const ui::TableBlockStyle style{735, 118, {9, 34, 59, 84}, 9, 25, 66, 66, sheetFont(), Qt::black, Qt::black,
                                    QColor(Qt::white)};
    const ui::TableBlocks blocks = ui::makeTableBlocks(this, 178, 296, style);
    firstBlock = blocks.firstBlock;
    secondBlock = blocks.secondBlock;
    cells = blocks.cells;

    // The values can be selected with the mouse and copied; a right click
    // still opens the sheet's own menu. The keyboard reaches each in turn,
    // named by its row with the unit.
    const std::array<QLabel*, 9> values = {ratedPowerField,    ratedSpeedField, synchronousSpeedField,
                                           maximumTorqueField, omegaRatedField, omegaSynchronousField,
                                           ratedTorqueField,   ratedSlipField,  criticalSlipField};
    for (std::size_t i = 0; i < values.size(); ++i) {
        ui::makeReadOnlyValue(values[i], {});
        values[i]->setAccessibleName(ui::rowAccessibleName(sheetRow(i)));
        ui::makeSelectable(values[i]);
        if (i > 0)
            setTabOrder(values[i - 1], values[i]);
    }
    for (QLabel* cell : cells)
        ui::makeSelectable(cell);

    ui::hideOnEscape(this);
    copyTableAction = ui::addCopyTableCommand(this);
    connect(copyTableAction, &QAction::triggered, this, &SummarySheet::copyTableClicked);
}

void SummarySheet::showState(const workflow::SummarySheetState& state)
{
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
    copyTableAction->setEnabled(std::any_of(state.cells.begin(), state.cells.end(),
                                      [](const std::string& cell) { return !cell.empty(); }));
}
