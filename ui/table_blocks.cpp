/*
 * Builds the characteristic table's two blocks of labels. Each block is a lowered panel holding
 * four row headers, ten slip headers and thirty value cells, laid out by a TableBlockStyle. Object
 * names follow the Panel numbering, and each block's headers take the fourteen numbers just before
 * its first cell's panel number. makeTableBlocks fills TableBlocks::cells in the cells' own order:
 * the first half from Panel1 and the second half from Panel3. showCellText updates one cell and
 * its accessible name only when its text changes.
 */
#include "ui/table_blocks.h"

#include "ui/accessibility.h"
#include "ui/controls.h"

#include <QLabel>

namespace ui {
namespace {

// Pixel sizes shared by both blocks.
constexpr int headerX = 8, headerWidth = 57, cellWidth = 65, columnsPerBlock = 10;
constexpr int toolTipMs = 2500;

struct RowHeader {
    const char* text;
    const char* toolTip;
};
constexpr std::array<RowHeader, 4> rowHeaders = {{
    {"S", "Ковзання"},
    {"W", "Кутова частота (1/с)"},
    {"n", "Оберти за хвилину"},
    {"M", "Момент (Нм)"},
}};

QString panelName(int number) { return QStringLiteral("Panel%1").arg(number); }

// The index where the second block's cells start; it must equal the thirty cells (ten columns of
// three) that the first block writes.
constexpr std::size_t cellsPerBlock = workflow::cellCount / 2;
// Four row headers and ten slip headers: fourteen.
constexpr int headersPerBlock = static_cast<int>(rowHeaders.size()) + columnsPerBlock;

// One block: four row headers and ten slip headers, numbered just before
// the block's cells, then thirty cells column by column, from `firstCell`
// in the cells' order.
QFrame* makeBlock(QWidget* parent, const QString& name, int y, std::size_t firstCell,
                  const TableBlockStyle& style, QLabel** cells)
{
    QFrame* block = makePanel(parent, name, {0, y, style.blockWidth, style.blockHeight}, Bevel::Lowered);
    // There are three cells per slip column, so cell 0 starts slip column 1 and cell 30 starts
    // slip column 11.
    const std::size_t firstRow = firstCell / 3 + 1;
    block->setAccessibleName(QStringLiteral("Ковзання від %1 до %2")
                                 .arg(QString::fromStdString(workflow::slipHeader(firstRow)),
                                      QString::fromStdString(workflow::slipHeader(firstRow + columnsPerBlock - 1))));
    block->setFont(style.font);
    if (style.background)
        setBackground(block, *style.background);
    // If the first cell's panel number is 18, the headers take 18 − 14 = 4 through 17; the second
    // block gives 62 − 14 = 48 through 61.
    int number = workflow::cellPanelNumber(firstCell) - headersPerBlock;
    for (std::size_t r = 0; r < rowHeaders.size(); ++r) {
        // Header r sits on rowY[r]; the value cells use rowY[1] to rowY[3], one row for each of W,
        // n and M.
        QLabel* header = makeTextPanel(block, panelName(number++), QString::fromUtf8(rowHeaders[r].text),
                                       {headerX, style.rowY[r], headerWidth, style.rowHeight}, style.rowHeaderText);
        header->setToolTip(QString::fromUtf8(rowHeaders[r].toolTip));
        header->setAccessibleName(
            rowHeaderAccessibleName(QString::fromUtf8(rowHeaders[r].text), QString::fromUtf8(rowHeaders[r].toolTip)));
        header->setToolTipDuration(toolTipMs);
    }
    for (int j = 0; j < columnsPerBlock; ++j) {
        const QString slip = QString::fromStdString(workflow::slipHeader(firstRow + static_cast<std::size_t>(j)));
        QLabel* header = makeTextPanel(block, panelName(number++), slip,
                      {style.firstColumnX + style.columnStep * j, style.headerRowY, cellWidth, style.rowHeight},
                      style.slipHeaderText);
        header->setAccessibleName(QStringLiteral("S = ") + slip);
    }
    // Goes column by column (W, n, M of one slip, then the next slip), in the same order as the
    // cells pointer advances, so cells[k] is the label of index k.
    std::size_t cell = firstCell;
    for (int j = 0; j < columnsPerBlock; ++j) {
        for (int q = 0; q < 3; ++q) {
            QLabel* entry = makeTextPanel(block, QString::fromStdString(workflow::cellName(cell)), QString(),
                                          {style.firstColumnX + style.columnStep * j, style.rowY[1 + q], cellWidth,
                                           style.rowHeight});
            // Starts with an empty value; showCellText sets the name again when the text arrives.
            entry->setAccessibleName(cellAccessibleName(cell++, {}));
            *cells++ = entry;
        }
    }
    return block;
}

} // namespace

TableBlocks makeTableBlocks(QWidget* parent, int firstBlockY, int secondBlockY, const TableBlockStyle& style)
{
    // Value-initialised, so every pointer is null until its block fills it.
    TableBlocks blocks{};
    blocks.Panel1 = makeBlock(parent, panelName(1), firstBlockY, 0, style, blocks.cells.data());
    blocks.Panel3 =
        makeBlock(parent, panelName(3), secondBlockY, cellsPerBlock, style, blocks.cells.data() + cellsPerBlock);
    return blocks;
}

void showCellText(QLabel* cell, std::size_t index, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    // Unchanged text returns early, leaving the label and its accessible name untouched.
    if (cell->text() == shown)
        return;
    showSelectable(cell, shown);
    cell->setAccessibleName(cellAccessibleName(index, text));
}

} // namespace ui
