/*
 * Derives names from the fixed labels: a label with its runs of spaces made one, a row's
 * screen-reader name built on that, a table cell's name from its index, and a table block's name.
 * The slip parts of the cell and block names come from slipHeader.
 */
#include "workflow/window_texts.h"

#include "workflow/state.h"

namespace workflow {
namespace {

struct QuantityWords {
    const char* letter;
    const char* unit;
};
constexpr std::array<QuantityWords, 3> quantities = {{{"W", "1/с"}, {"n", "об/хв"}, {"M", "Н м"}}};

} // namespace

std::string simplifiedLabel(const MotorRow& row)
{
    std::string label;
    // Leading spaces are dropped and each inner run of spaces becomes one; a trailing space is
    // popped below.
    for (const char* c = row.label; *c; ++c) {
        if (*c != ' ')
            label += *c;
        else if (!label.empty() && label.back() != ' ')
            label += ' ';
    }
    if (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

std::string rowAccessibleName(const MotorRow& row)
{
    std::string name = simplifiedLabel(row);
    if (!name.empty() && name.back() == '=')
        name.pop_back();
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (row.unit)
        name += std::string(", ") + row.unit;
    return name;
}


std::string tableBlockName(std::size_t firstRow, std::size_t lastRow)
{
    return "Ковзання від " + slipHeader(firstRow) + " до " + slipHeader(lastRow);
}

std::string cellAccessibleName(std::size_t index, const std::string& text)
{
    // Cells run W, n, M for each slip in turn: index 4 gives n, and 4 / 3 + 1 gives slipHeader(2).
    const QuantityWords& quantity = quantities[index % 3];
    std::string name = std::string(quantity.letter) + " при S = " + slipHeader(index / 3 + 1);
    if (!text.empty())
        name += ": " + text + " " + quantity.unit;
    return name;
}

} // namespace workflow
