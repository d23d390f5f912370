#pragma once

#include "calc/characteristic.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace workflow {

// The background of an output field: the window's design colour until the
// first clearing, silver when cleared, white when filled.
enum class CellShade { Initial, Cleared, Filled };

struct ShadedText {
    std::string text;
    CellShade shade = CellShade::Initial;
    bool operator==(const ShadedText&) const = default;
};

// A marker of the chart; every one is drawn in the same colour.
struct SeriesPoint {
    double x = 0; // torque, N·m
    double y = 0; // slip
    bool operator==(const SeriesPoint&) const = default;
};

// The characteristic table: twenty slips, each with its W, n and M cell.
// "The cells in order" means rows 1 to 20 and W, n, M within a row; the
// windows name them Panel18 ... Panel47 (rows 1-10), Panel62 ... Panel91.
inline constexpr std::size_t tableRows = 20;
inline constexpr std::size_t cellCount = 3 * tableRows;
using calc::Quantity;

constexpr std::size_t cellIndex(std::size_t row, Quantity quantity) // row 1 ... 20
{
    return 3 * (row - 1) + static_cast<std::size_t>(quantity);
}
int cellPanelNumber(std::size_t index); // 0 -> 18, 29 -> 47, 30 -> 62, 59 -> 91
std::string cellName(std::size_t index); // 0 -> "Panel18"
// The slip of a table row as its column header shows it, whatever the
// decimal separator: 1 -> "0,05", 2 -> "0,10", 20 -> "1,00".
std::string slipHeader(std::size_t row);
// The same with the format's decimal separator: (2, '.') -> "0.10".
std::string slipHeader(std::size_t row, const calc::NumberFormat& format);
// The inverse of cellPanelNumber; a number that names no cell throws std::out_of_range.
std::size_t cellIndexOfPanel(int panelNumber); // 18 -> 0, 62 -> 30

template <typename Cell>
class CharacteristicCells {
public:
    Cell& operator[](std::size_t index) { return m_cells.at(index); }
    const Cell& operator[](std::size_t index) const { return m_cells.at(index); }
    Cell& at(std::size_t row, Quantity quantity) { return m_cells.at(cellIndex(row, quantity)); }
    const Cell& at(std::size_t row, Quantity quantity) const { return m_cells.at(cellIndex(row, quantity)); }
    // By the designer's number: panel(18) is Panel18, the W cell of slip 0.05.
    Cell& panel(int number) { return m_cells[cellIndexOfPanel(number)]; }
    const Cell& panel(int number) const { return m_cells[cellIndexOfPanel(number)]; }
    auto begin() { return m_cells.begin(); }
    auto end() { return m_cells.end(); }
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }
    bool operator==(const CharacteristicCells&) const = default;

private:
    std::array<Cell, cellCount> m_cells{};
};

// The four input fields of the main window.
enum class Input : int { RatedPower, RatedSpeed, SynchronousSpeed, MaximumTorque };

// The main window. Only the user changes the four inputs (Workflow::inputChanged).
struct MainWindowState {
    std::string ratedPower = "0";       // kW
    std::string ratedSpeed = "0";       // rev/min
    std::string synchronousSpeed = "0"; // rev/min
    std::string maximumTorque = "0";    // N·m
    ShadedText omegaRated;              // rated angular speed
    ShadedText omegaSynchronous;        // synchronous angular speed
    ShadedText ratedTorque;
    ShadedText ratedSlip;
    ShadedText criticalSlip;
    // Which commands are available.
    bool enterAvailable = false;     // "Ввести параметри двигуна"
    bool showTableAvailable = false; // "Показати таблицю"
    bool saveAvailable = false;      // "Зберігти"
    bool saveAsAvailable = false;    // "Зберігти як ..."
    bool printAvailable = false;     // "Друкувати"
    bool showChartAvailable = false; // "Показати графік"
    bool copyChartAvailable = false; // "Копіювати графік"
    bool operator==(const MainWindowState&) const = default;
};

// The table window (its cells by their designer names: cellName).
struct TableWindowState {
    CharacteristicCells<ShadedText> cells;
    bool calculateAvailable = true;  // "Розрахувати параметри механічної характеристики"
    bool showChartAvailable = false; // "Показати графік"
    bool operator==(const TableWindowState&) const = default;
};

// The chart window: its points, kept sorted by x as they are added.
struct ChartWindowState {
    std::vector<SeriesPoint> points;
    bool operator==(const ChartWindowState&) const = default;
};

// The summary sheet: copies of what the other windows showed.
struct SummarySheetState {
    std::string ratedPower, ratedSpeed, synchronousSpeed, maximumTorque; // the inputs
    std::string omegaRated, omegaSynchronous, ratedTorque, ratedSlip, criticalSlip; // the parameters
    CharacteristicCells<std::string> cells;
    bool operator==(const SummarySheetState&) const = default;
};

// "Хід розрахунку": the calculated motor's worked solution, a line per step;
// empty before the first complete calculation and after a Reset.
struct SolutionWindowState {
    std::vector<std::string> lines;
    bool operator==(const SolutionWindowState&) const = default;
};

// The last motor whose table was calculated completely: the ratings and
// parameter texts that calculation read when it started, the sixty texts it
// wrote and its chart's points. Whatever leaves the program (a file, the
// printed page, the copied table) and the chart's extras describe this one
// motor, whatever the windows have shown since.
struct CalculatedMotor {
    std::array<std::string, 4> ratings;    // as typed: power, rated and synchronous speed, maximum torque
    std::array<std::string, 5> parameters; // as shown: W ном., W синхр., М ном., S ном., S кр.
    CharacteristicCells<std::string> cells;
    std::vector<SeriesPoint> chartPoints; // (0, 0) and the twenty points, in the series' order
    calc::NumberFormat numberFormat;      // the one its texts were written in
    bool operator==(const CalculatedMotor&) const = default;
};

// Everything the windows show and every command's availability.
struct WorkflowState {
    MainWindowState mainWindow;
    TableWindowState tableWindow;
    ChartWindowState chartWindow;
    SummarySheetState summarySheet;
    SolutionWindowState solutionWindow;
    bool operator==(const WorkflowState&) const = default;
};

} // namespace workflow
