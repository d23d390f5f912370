#pragma once

// The characteristic table as the table window and the summary sheet both
// draw it: two blocks of ten slips, one above the other, each with row
// headers S, W, n, M and a column per slip. The two windows differ only in
// sizes and colours. Each window's form places the two blocks (Panel1 above
// Panel3); the blocks' headers and cells are made here.

#include "workflow/state.h"

#include <QColor>
#include <QFont>

#include <array>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace ui {

// Where a block's headers and cells stand in it, the same in both blocks.
// Each window's form states its grid as dynamic properties of its own
// (rowY, headerRowY, rowHeight, firstColumnX, columnStep, rowHeaderX,
// rowHeaderWidth, cellWidth), which the page reads too.
struct TableGrid {
    std::array<int, 4> rowY; // S, W, n, M
    int headerRowY;          // the slip headers
    int rowHeight;
    int firstColumnX;
    int columnStep;
    int rowHeaderX;
    int rowHeaderWidth;
    int cellWidth;
};

// The grid that `form`, a window built from its Designer form, states.
TableGrid designedTableGrid(const QWidget* form);

struct TableBlockStyle {
    TableGrid grid;
    QFont font;
    QColor rowHeaderText;
    QColor slipHeaderText;
    std::optional<QColor> background; // none: the window's own
};

// Fills the blocks, slips 0.05 ... 0.50 and 0.55 ... 1.00, and returns the
// cells in order. The cells are one keyboard stop, moved through with the arrow keys.
std::array<QLabel*, workflow::cellCount> fillTableBlocks(QFrame* firstBlock, QFrame* secondBlock,
                                                         const TableBlockStyle& style);

// Shows a cell's text; its accessible name follows (quantity, slip, value).
void showCellText(QLabel* cell, std::size_t index, const std::string& text);

} // namespace ui
