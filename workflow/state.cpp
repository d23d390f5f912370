/*
 * Converts between cell indices, the windows' panel numbers and slip column headers. Indices 0-29
 * map to one panel range and 30-59 to another, with cellPanelNumber and cellIndexOfPanel as
 * inverses.
 */
#include "workflow/state.h"

#include <stdexcept>

namespace workflow {
namespace {

// The two blocks of ten columns are numbered apart: the second block's
// headers take Panel48 ... Panel61 between them.
constexpr int firstBlockPanel = 18;
constexpr int secondBlockPanel = 62;
// Here this is 30.
constexpr int cellsPerBlock = static_cast<int>(cellCount / 2);

} // namespace

int cellPanelNumber(std::size_t index)
{
    const int i = static_cast<int>(index);
    // 29 -> 18 + 29 = 47; 30 -> 62 + 0 = 62.
    return i < cellsPerBlock ? firstBlockPanel + i : secondBlockPanel + (i - cellsPerBlock);
}

std::string cellName(std::size_t index) { return "Panel" + std::to_string(cellPanelNumber(index)); }

std::string slipHeader(std::size_t row)
{
    // Row 3 gives 15 hundredths -> "0" ',' '1' '5' = "0,15"; row 20 gives 100 -> "1,00".
    const std::size_t hundredths = 5 * row;
    const char tens = static_cast<char>('0' + hundredths % 100 / 10);
    const char units = static_cast<char>('0' + hundredths % 10);
    return std::to_string(hundredths / 100) + ',' + tens + units;
}

std::string slipHeader(std::size_t row, const calc::NumberFormat& format)
{
    std::string header = slipHeader(row);
    // For rows 1 to 20 the integer part is a single digit, so the comma is at index 1.
    header[1] = format.decimalSeparator;
    return header;
}

std::size_t cellIndexOfPanel(int panelNumber)
{
    if (panelNumber >= firstBlockPanel && panelNumber < firstBlockPanel + cellsPerBlock)
        return static_cast<std::size_t>(panelNumber - firstBlockPanel);
    // Panels 48-61 lie between the two ranges and throw.
    if (panelNumber >= secondBlockPanel && panelNumber < secondBlockPanel + cellsPerBlock)
        return static_cast<std::size_t>(cellsPerBlock + panelNumber - secondBlockPanel);
    throw std::out_of_range("Panel" + std::to_string(panelNumber) + " is not a table cell");
}

} // namespace workflow
