/*
 * Builds the characteristic table's two blocks of labels at positions read from the form and
 * registers each label's row and column in its block for a screen reader. fillTableBlocks gives
 * the first block the first half of the cells and the second block the rest, writing the pointers
 * into one array in cell order. It then hands that array to CellKeys, owned by the first block,
 * which joins all cells into one keyboard stop. showCellText updates a cell's text and its
 * accessible name only when the text changes.
 */
#include "ui/windows/table_blocks.h"

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_table.h"
#include "ui/windows/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace ui {
namespace {

constexpr int columnsPerBlock = 10;
constexpr int toolTipMs = 2500;

constexpr const auto& rowHeaders = workflow::tableRowHeaders;

QString panelName(int number) { return QStringLiteral("Panel%1").arg(number); }

// The cells are split evenly between the two blocks.
constexpr std::size_t cellsPerBlock = workflow::cellCount / 2;
constexpr int headersPerBlock = static_cast<int>(rowHeaders.size()) + columnsPerBlock;

// One block: four row headers and ten slip headers, numbered just before
// the block's cells, then thirty cells column by column, from `firstCell`
// in the cells' order.
void fillBlock(QFrame* block, std::size_t firstCell, const TableBlockStyle& style, QLabel** cells)
{
    const TableGrid& grid = style.grid;
    markAsTableBlock(block);
    // Three cells make one table row, and rows count from 1. With firstCell 30 the first row is
    // 11, and the block is named for rows 11 to 20.
    const std::size_t firstRow = firstCell / 3 + 1;
    block->setAccessibleName(QString::fromStdString(workflow::tableBlockName(firstRow, firstRow + columnsPerBlock - 1)));
    block->setFont(style.font);
    if (style.background)
        setBackground(block, *style.background);
    // The headers take the panel numbers just before the block's first cell panel. If that panel
    // is N, the four row headers and ten slip headers use N − 14 to N − 1.
    int number = workflow::cellPanelNumber(firstCell) - headersPerBlock;
    for (std::size_t r = 0; r < rowHeaders.size(); ++r) {
        // Placed in the table before its text is set: setting it already asks
        // for the accessible interface when a screen reader listens.
        QLabel* header = makeTextPanel(block, panelName(number++), QString(),
                                       {grid.rowHeaderX, grid.rowY[r], grid.rowHeaderWidth, grid.rowHeight}, style.rowHeaderText);
        // Row headers sit in column 0 of the block's table, one per grid row.
        placeInTableBlock(header, static_cast<int>(r), 0);
        header->setText(QString::fromUtf8(rowHeaders[r].text));
        header->setToolTip(QString::fromUtf8(rowHeaders[r].toolTip));
        header->setAccessibleName(
            rowHeaderAccessibleName(QString::fromUtf8(rowHeaders[r].text), QString::fromUtf8(rowHeaders[r].toolTip)));
        header->setToolTipDuration(toolTipMs);
    }
    for (int j = 0; j < columnsPerBlock; ++j) {
        // Column j shows the slip of table row firstRow + j.
        const QString slip = QString::fromStdString(workflow::slipHeader(firstRow + static_cast<std::size_t>(j)));
        QLabel* header = makeTextPanel(block, panelName(number++), QString(),
                      {grid.firstColumnX + grid.columnStep * j, grid.headerRowY, grid.cellWidth, grid.rowHeight},
                      style.slipHeaderText);
        // Slip headers take row 0, with columns starting at 1 after the row headers.
        placeInTableBlock(header, 0, j + 1);
        header->setText(slip);
        header->setAccessibleName(QStringLiteral("S = ") + slip);
    }
    std::size_t cell = firstCell;
    for (int j = 0; j < columnsPerBlock; ++j) {
        // Quantities vary fastest, so cell index = firstCell + 3j + q, placed in grid rows 1 to 3
        // under slip column j.
        for (int q = 0; q < 3; ++q) {
            QLabel* entry = makeTextPanel(block, QString::fromStdString(workflow::cellName(cell)), QString(),
                                          {grid.firstColumnX + grid.columnStep * j, grid.rowY[1 + q], grid.cellWidth,
                                           grid.rowHeight});
            placeInTableBlock(entry, q + 1, j + 1);
            // The name is built with no text yet; showCellText renames the cell once a value
            // arrives.
            entry->setAccessibleName(cellAccessibleName(cell++, {}));
            *cells++ = entry;
        }
    }
}

// The sixty cells as one keyboard stop: Tab reaches the cell last visited,
// the arrow keys move to the next slip (Left, Right) or quantity (Up, Down),
// and Home and End go to the row's first and last slip. Only the current
// cell takes Tab, so the rest of the window is one Tab away.
class CellKeys : public QObject {
public:
    CellKeys(QObject* owner, const std::array<QLabel*, workflow::cellCount>& cells)
        : QObject(owner), m_cells(cells)
    {
        // Every cell leaves the Tab chain, and key presses reach the filter first.
        for (QLabel* cell : m_cells) {
            cell->setFocusPolicy(Qt::NoFocus);
            drawUnchangedWhenFocused(cell);
            cell->installEventFilter(this);
        }
        // The first cell is the initial Tab stop.
        m_cells[0]->setFocusPolicy(Qt::TabFocus);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses are handled; every other event goes on unchanged.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto at = std::find(m_cells.begin(), m_cells.end(), watched);
        if (at == m_cells.end())
            return false;
        const std::size_t index = static_cast<std::size_t>(at - m_cells.begin());
        // Index 31 gives table row 11 and quantity 1.
        const std::size_t row = index / 3 + 1, quantity = index % 3;
        std::size_t toRow = row, toQuantity = quantity;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // At row 1, Left stays on row 1; Right stops at the last row the same way.
        case Qt::Key_Left: toRow = std::max<std::size_t>(row - 1, 1); break;
        case Qt::Key_Right: toRow = std::min(row + 1, workflow::tableRows); break;
        case Qt::Key_Up: toQuantity = quantity == 0 ? 0 : quantity - 1; break;
        case Qt::Key_Down: toQuantity = std::min<std::size_t>(quantity + 1, 2); break;
        case Qt::Key_Home: toRow = 1; break;
        case Qt::Key_End: toRow = workflow::tableRows; break;
        // Other keys, Tab among them, go on to the label unhandled.
        default: return false;
        }
        // The key is consumed even when the move stays put at an edge.
        moveTo(workflow::cellIndex(toRow, workflow::Quantity(toQuantity)), index);
        return true;
    }

private:
    void moveTo(std::size_t index, std::size_t from)
    {
        // At an edge the target is the current cell, and nothing changes.
        if (index == from)
            return;
        // The Tab stop moves with the focus, so the next Tab into the table returns to this cell.
        m_cells[from]->setFocusPolicy(Qt::NoFocus);
        m_cells[index]->setFocusPolicy(Qt::TabFocus);
        m_cells[index]->setFocus(Qt::OtherFocusReason);
    }

    std::array<QLabel*, workflow::cellCount> m_cells;
};

} // namespace

TableGrid designedTableGrid(const QWidget* form)
{
    const auto number = [form](const char* name) { return form->property(name).toInt(); };
    const QStringList rows = form->property("rowY").toStringList();
    // The check exists only in debug builds. rows[0] to rows[3] are read regardless, so the form's
    // rowY must list four values.
    Q_ASSERT(rows.size() == 4);
    return {{rows[0].toInt(), rows[1].toInt(), rows[2].toInt(), rows[3].toInt()},
            number("headerRowY"), number("rowHeight"), number("firstColumnX"), number("columnStep"),
            number("rowHeaderX"), number("rowHeaderWidth"), number("cellWidth")};
}

std::array<QLabel*, workflow::cellCount> fillTableBlocks(QFrame* firstBlock, QFrame* secondBlock,
                                                         const TableBlockStyle& style)
{
    // Starts as null pointers until both blocks have written their halves.
    std::array<QLabel*, workflow::cellCount> cells{};
    fillBlock(firstBlock, 0, style, cells.data());
    fillBlock(secondBlock, cellsPerBlock, style, cells.data() + cellsPerBlock);
    // Owned by the first block and deleted with it. It keeps its own copy of the cell pointers.
    new CellKeys(firstBlock, cells);
    return cells;
}

void showCellText(QLabel* cell, std::size_t index, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    // Unchanged text is skipped, so the selection and accessible name stay as they are.
    if (cell->text() == shown)
        return;
    showSelectable(cell, shown);
    cell->setAccessibleName(cellAccessibleName(index, text));
}

} // namespace ui
