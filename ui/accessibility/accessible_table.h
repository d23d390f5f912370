#pragma once

// A block of the characteristic table to assistive technology: a table of
// four rows (the slips' header row, then W, n and M) and eleven columns (the
// row headers, then ten slips). Every label of the block is one of its
// cells, so a screen reader moving through the values knows each one's row
// and column and their headers.

#include <QAccessibleWidget>

namespace ui {

inline constexpr int tableBlockRows = 4;
inline constexpr int tableBlockColumns = 11;

// Marks a block and places its labels, before anything asks for their
// accessible interfaces.
void markAsTableBlock(QWidget* block);
void placeInTableBlock(QWidget* label, int row, int column);
bool isTableBlock(const QObject* object);
bool isTableBlockCell(const QObject* object);

class AccessibleTableBlock : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTableBlock(QWidget* block);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return tableBlockColumns; }
    int rowCount() const override { return tableBlockRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QWidget* cellWidget(int index) const;
};

class AccessibleTableBlockCell : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit AccessibleTableBlockCell(QWidget* label);

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QAccessibleInterface* headerAt(int row, int column) const;
};

} // namespace ui
