/*
 * Gives assistive technology a table view of the characteristic table's blocks by tagging widgets
 * with dynamic properties. The block carries a flag, and each label carries its row and column.
 * Cells are found by scanning the block's children and matching their computed index, row × 11 +
 * column. Each cell reads its own place back from its properties and asks its parent table for
 * headers in row 0 and column 0. Selection is always empty, so the grid is read but never
 * selected.
 */
#include "ui/accessibility/accessible_table.h"

#include <QWidget>

namespace ui {
namespace {

const char* const blockProperty = "motorcharTableBlock";
const char* const rowProperty = "motorcharTableRow";
const char* const columnProperty = "motorcharTableColumn";

int cellIndex(const QObject* cell)
{
    // Row-major index, so row 2, column 3 gives 2 × 11 + 3 = 25. Callers check first that the row
    // property exists; a missing column reads as 0.
    return cell->property(rowProperty).toInt() * tableBlockColumns + cell->property(columnProperty).toInt();
}

} // namespace

void markAsTableBlock(QWidget* block) { block->setProperty(blockProperty, true); }

void placeInTableBlock(QWidget* label, int row, int column)
{
    label->setProperty(rowProperty, row);
    label->setProperty(columnProperty, column);
}

bool isTableBlock(const QObject* object) { return object->property(blockProperty).toBool(); }

// Only the row property is checked, so a label counts as a cell as soon as placeInTableBlock has
// set it.
bool isTableBlockCell(const QObject* object) { return object->property(rowProperty).isValid(); }

AccessibleTableBlock::AccessibleTableBlock(QWidget* block) : QAccessibleWidget(block, QAccessible::Table) {}

void* AccessibleTableBlock::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The cells in rows, whatever order the labels were made in.
QWidget* AccessibleTableBlock::cellWidget(int index) const
{
    // Linear scan on every call, so cells need not be created in order. If two labels share a
    // place, the first in child order wins; an unplaced index gives null.
    for (QObject* child : widget()->children())
        if (child->isWidgetType() && isTableBlockCell(child) && cellIndex(child) == index)
            return static_cast<QWidget*>(child);
    return nullptr;
}

int AccessibleTableBlock::childCount() const { return tableBlockRows * tableBlockColumns; }

QAccessibleInterface* AccessibleTableBlock::child(int index) const
{
    // Out-of-range indices return null without scanning.
    QWidget* cell = index >= 0 && index < childCount() ? cellWidget(index) : nullptr;
    return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
}

int AccessibleTableBlock::indexOfChild(const QAccessibleInterface* child) const
{
    // Returns -1 for a null interface, one without an object, a widget of another parent, or an
    // unplaced widget.
    if (!child || !child->object() || child->object()->parent() != widget() || !isTableBlockCell(child->object()))
        return -1;
    return cellIndex(child->object());
}

QAccessibleInterface* AccessibleTableBlock::cellAt(int row, int column) const
{
    // Out-of-grid positions return null; otherwise cellAt(1, 0) becomes child(11).
    if (row < 0 || row >= tableBlockRows || column < 0 || column >= tableBlockColumns)
        return nullptr;
    return child(row * tableBlockColumns + column);
}

AccessibleTableBlockCell::AccessibleTableBlockCell(QWidget* label) : QAccessibleWidget(label, QAccessible::Cell) {}

void* AccessibleTableBlockCell::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleTableBlockCell::rowIndex() const { return widget()->property(rowProperty).toInt(); }

int AccessibleTableBlockCell::columnIndex() const { return widget()->property(columnProperty).toInt(); }

QAccessibleInterface* AccessibleTableBlockCell::headerAt(int row, int column) const
{
    // Headers are the parent table's own cells; a parent without a table interface gives no
    // header.
    QAccessibleInterface* block = parent();
    QAccessibleTableInterface* grid = block ? block->tableInterface() : nullptr;
    return grid ? grid->cellAt(row, column) : nullptr;
}

// A value's headers are its slip above and its quantity at the left.
QList<QAccessibleInterface*> AccessibleTableBlockCell::columnHeaderCells() const
{
    // Row 0 holds the headers and has none above it. A cell at (2, 5) gets (0, 5) as its column
    // header and (2, 0) as its row header.
    if (rowIndex() == 0)
        return {};
    QAccessibleInterface* header = headerAt(0, columnIndex());
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> AccessibleTableBlockCell::rowHeaderCells() const
{
    if (columnIndex() == 0)
        return {};
    QAccessibleInterface* header = headerAt(rowIndex(), 0);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

} // namespace ui
