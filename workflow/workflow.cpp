/*
 * Keeps the windows' state in step with the user's events. Each event reads the texts now shown,
 * computes through calc, and writes its results back as texts, pausing through the pacer between
 * reveals. The member-pointer tables below let the main window, the summary sheet and the
 * calculated motor be copied field by field in one shared order. A finished calculation is kept
 * apart in m_calculated, so texts edited during a pause do not change it.
 */
#include "workflow/workflow.h"

#include "calc/motor.h"
#include "workflow/worked_solution.h"

#include <algorithm>
#include <array>

namespace workflow {
namespace {

// Indexed by the Input value in inputChanged, and paired by position with sheetInputFields and
// motor.ratings, so all three must keep the same order.
constexpr std::array inputFields = {&MainWindowState::ratedPower, &MainWindowState::ratedSpeed,
                                    &MainWindowState::synchronousSpeed, &MainWindowState::maximumTorque};
// Position i receives texts[i] from calc::ratedPointTexts, so this order must match that result
// and sheetParameterFields.
constexpr std::array parameterFields = {&MainWindowState::omegaRated, &MainWindowState::omegaSynchronous,
                                        &MainWindowState::ratedTorque, &MainWindowState::ratedSlip,
                                        &MainWindowState::criticalSlip};
constexpr std::array menuCommands = {&MainWindowState::saveAvailable, &MainWindowState::saveAsAvailable,
                                     &MainWindowState::printAvailable, &MainWindowState::showChartAvailable,
                                     &MainWindowState::copyChartAvailable};
constexpr std::array sheetInputFields = {&SummarySheetState::ratedPower, &SummarySheetState::ratedSpeed,
                                         &SummarySheetState::synchronousSpeed, &SummarySheetState::maximumTorque};
constexpr std::array sheetParameterFields = {&SummarySheetState::omegaRated, &SummarySheetState::omegaSynchronous,
                                             &SummarySheetState::ratedTorque, &SummarySheetState::ratedSlip,
                                             &SummarySheetState::criticalSlip};

// enterParameters pauses once before its first parameter and once between each of the others, so
// five parameters take five pauses of 200 ms.
constexpr int parameterPauseMs = 200;
constexpr int columnPauseMs = 100;

// The series keeps its points sorted by x; an equal x goes after the others.
void addPoint(std::vector<SeriesPoint>& series, const SeriesPoint& point)
{
    // For x values {1, 2, 2, 3}, a new point at x = 2 lands at index 3, ahead of the 3.
    const auto after = std::upper_bound(series.begin(), series.end(), point,
                                        [](const SeriesPoint& a, const SeriesPoint& b) { return a.x < b.x; });
    series.insert(after, point);
}

} // namespace

double Workflow::readStored(const std::string& text) const
{
    return calc::storeDouble(calc::parseNumber(text, m_format));
}

// Every edit withdraws the parameters and the table, even when the new text parses to the same
// value.
void Workflow::inputChanged(Input field, std::string text)
{
    MainWindowState& main = m_state.mainWindow;
    // The field holds what was typed even when the checks below fail.
    main.*inputFields[static_cast<std::size_t>(field)] = std::move(text);
    // Values are compared, not stored, so a text beyond the double range
    // raises nothing here; reading stops at the first zero.
    const bool anyZero = std::any_of(inputFields.begin(), inputFields.end(),
                                     [&](auto field) { return calc::parseNumber(main.*field, m_format) == 0; });
    // One input reading "0" switches Enter off until all four are nonzero again.
    main.enterAvailable = !anyZero;
    clearParameters();
    withdrawTableCommands();
    clearTable();
}

void Workflow::enterParameters()
{
    MainWindowState& main = m_state.mainWindow;
    calc::MotorRatings ratings;
    // All four are read before anything is written, so a text that cannot be read leaves the
    // windows untouched.
    ratings.ratedPowerKw = readStored(main.ratedPower);
    ratings.ratedSpeedRpm = readStored(main.ratedSpeed);
    ratings.syncSpeedRpm = readStored(main.synchronousSpeed);
    ratings.maxTorqueNm = readStored(main.maximumTorque);

    // The sheet takes the input texts before the rated point is computed, so an error in that
    // computation still leaves them copied.
    for (std::size_t i = 0; i < inputFields.size(); ++i)
        m_state.summarySheet.*sheetInputFields[i] = main.*inputFields[i];

    // Every text is formatted before the first pause, so the revealed values come from the inputs
    // as read at the start.
    const auto texts = calc::ratedPointTexts(calc::computeRatedPoint(ratings), m_format);
    m_pacer.revealPause(parameterPauseMs);
    for (std::size_t i = 0; i < parameterFields.size(); ++i) {
        main.*parameterFields[i] = {texts[i], CellShade::Filled};
        if (i + 1 < parameterFields.size())
            m_pacer.revealPause(parameterPauseMs);
    }

    // Copies what is shown now, including anything an event run during the
    // pauses wrote.
    for (std::size_t i = 0; i < parameterFields.size(); ++i)
        m_state.summarySheet.*sheetParameterFields[i] = (main.*parameterFields[i]).text;
    // These commands come on only after every parameter has been revealed.
    main.showTableAvailable = true;
    m_state.tableWindow.calculateAvailable = true;
}

void Workflow::calculateTable()
{
    const MainWindowState& main = m_state.mainWindow;
    // All nine texts are read, in this order; four of them are used.
    calc::parseNumber(main.ratedPower, m_format);
    calc::parseNumber(main.ratedSpeed, m_format);
    const double syncSpeedRpm = readStored(main.synchronousSpeed);
    const double maxTorqueNm = readStored(main.maximumTorque);
    calc::parseNumber(main.omegaRated.text, m_format);
    // Both are read back from the displayed parameter texts rather than recomputed, so the table
    // uses the values as shown.
    const double omegaSyncShown = readStored(main.omegaSynchronous.text);
    calc::parseNumber(main.ratedTorque.text, m_format);
    calc::parseNumber(main.ratedSlip.text, m_format);
    const double slipCriticalShown = readStored(main.criticalSlip.text);

    // This calculation's own motor: what it read now and what it writes,
    // whatever events run in its pauses.
    CalculatedMotor motor;
    // Snapshot taken before the first pause; edits made during the pauses reach the window but not
    // this motor.
    for (std::size_t i = 0; i < inputFields.size(); ++i)
        motor.ratings[i] = main.*inputFields[i];
    for (std::size_t i = 0; i < parameterFields.size(); ++i)
        motor.parameters[i] = (main.*parameterFields[i]).text;
    motor.numberFormat = m_format;

    auto& cells = m_state.tableWindow.cells;
    m_pacer.revealPause(columnPauseMs);
    // Rows are numbered from 1, while the slip grid starts at index 0.
    for (std::size_t row = 1; row <= tableRows; ++row) {
        calc::characteristicRow(calc::SlipGrid()[row - 1], syncSpeedRpm, maxTorqueNm, omegaSyncShown,
                                slipCriticalShown, m_format, [&](Quantity q, const std::string& text) {
                                    cells.at(row, q).text = text;
                                    motor.cells.at(row, q) = text;
                                });
        for (Quantity q : {Quantity::W, Quantity::n, Quantity::M})
            cells.at(row, q).shade = CellShade::Filled;
        if (row < tableRows)
            m_pacer.revealPause(columnPauseMs);
    }

    // The chart and menu commands come on only after the last row is written.
    m_state.tableWindow.showChartAvailable = true;
    setMenuCommands(true);
    // The sheet copies the window cells, which may differ from motor.cells if a pause let an event
    // change them.
    for (std::size_t i = 0; i < cellCount; ++i)
        m_state.summarySheet.cells[i] = cells[i].text;

    // The motor's points come from the same two values as the table, kept sorted by addPoint.
    calc::chartSeriesPoints(maxTorqueNm, slipCriticalShown,
                            [&](const calc::ChartPoint& p) { addPoint(motor.chartPoints, {p.x, p.y}); });
    // A previous result is replaced only here, so an error in any row keeps the earlier motor and
    // its worked solution.
    m_calculated = std::move(motor);
    m_state.solutionWindow.lines = workedSolution(*m_calculated);
}

void Workflow::resetParameters()
{
    clearTable();
    clearParameters();
    withdrawTableCommands();
    m_state.chartWindow.points.clear();
    // With no motor, calculatedMotor() reports nothing until the next complete calculation.
    m_calculated.reset();
    m_state.solutionWindow.lines.clear();
    setMenuCommands(false);
    SummarySheetState& sheet = m_state.summarySheet;
    for (std::string& cell : sheet.cells)
        cell.clear();
    for (auto field : sheetInputFields)
        (sheet.*field).clear();
    for (auto field : sheetParameterFields)
        (sheet.*field).clear();
}

void Workflow::plotChart()
{
    // Only the points of the table as it stands: an earlier motor's would
    // belong to no table on screen. An error part-way leaves what was added
    // before it.
    m_state.chartWindow.points.clear();
    // Read from the window, not from m_calculated, so the chart follows the texts currently shown.
    const double maxTorqueNm = readStored(m_state.mainWindow.maximumTorque);
    const double slipCriticalShown = readStored(m_state.mainWindow.criticalSlip.text);
    calc::chartSeriesPoints(maxTorqueNm, slipCriticalShown, [this](const calc::ChartPoint& p) {
        addPoint(m_state.chartWindow.points, {p.x, p.y});
    });
}

void Workflow::clearParameters()
{
    for (auto field : parameterFields)
        m_state.mainWindow.*field = {"", CellShade::Cleared};
}

void Workflow::withdrawTableCommands()
{
    m_state.mainWindow.showTableAvailable = false;
    m_state.tableWindow.calculateAvailable = false;
    m_state.tableWindow.showChartAvailable = false;
}

void Workflow::clearTable()
{
    for (ShadedText& cell : m_state.tableWindow.cells)
        cell.text.clear();
    for (ShadedText& cell : m_state.tableWindow.cells)
        cell.shade = CellShade::Cleared;
}

void Workflow::setMenuCommands(bool available)
{
    for (auto command : menuCommands)
        m_state.mainWindow.*command = available;
}

} // namespace workflow
