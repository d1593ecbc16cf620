#pragma once
// A grid of text cells addressed as (column, row), like the tables of the older
// program: row 0 is a fixed header row inside the grid, every other row is data.
// Reading a cell past the last row or column gives "" (never an error); writing
// there is dropped.
//
// The grid is a view of GridCells: cells of its own, or cells that live elsewhere
// and that other readers share (the measurement table). Its Cell, SetCell, RowCount
// ... are the cells' own, so a caller need not know which.
//
// Row 0 is fixed: it stays on top while the data rows scroll. It keeps its address
// (every reader and writer uses Cell(c, 0) and SetCell(c, 0, ...)); on screen its
// texts are shown by the grid's column header, which follows every change of row 0,
// and the row itself is not drawn among the scrolled rows.
#include <QTableView>
#include <functional>

#include "platform/gridcells.h"

namespace motra {

// The number filter of the table cells (core::Nurzahlen) for a typed character: digits,
// "-", ".", Backspace and Enter pass, "," becomes "."; QChar() drops the key.
QChar Nurzahlen(QChar key);

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    // A grid with cells of its own.
    explicit TStringGrid(int colCount, QWidget* parent = nullptr);
    // A grid showing `cells`, which it does not own; they must outlive it.
    explicit TStringGrid(GridCells* cells, QWidget* parent = nullptr);

    GridCells& Cells() const { return *cells_; }

    QString Cell(int col, int row) const { return cells_->Cell(col, row); }
    void SetCell(int col, int row, const QString& text) { cells_->SetCell(col, row, text); }

    int RowCount() const { return cells_->RowCount(); }
    void SetRowCount(int rows) { cells_->SetRowCount(rows); }  // at least 1 (the header row); new cells are empty
    int ColCount() const { return cells_->ColCount(); }
    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    // Empties every cell, the header included; the row count stays.
    void ClearCells() { cells_->ClearCells(); }

    // Runs `writes` and tells the views about all its changes at once (GridCells::WriteCells).
    void WriteCells(const std::function<void()>& writes) { cells_->WriteCells(writes); }

    // Makes the cell in `row`, `column` the current one (and, as the selection mode
    // has it, selects it), as a table widget's setCurrentCell does.
    void setCurrentCell(int row, int column);

    // Each typed character passes this filter before it reaches a cell; a result
    // of QChar() drops the key. Keys that type nothing (arrows, Tab, Escape, F2)
    // are not characters and keep their usual meaning.
    void SetKeyFilter(std::function<QChar(QChar)> filter) { keyFilter_ = std::move(filter); }

    // Returns true when the key was consumed by the filter (dropped or replaced).
    bool FilterKey(QObject* target, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Einrichten();
    GridCells* cells_;
    std::function<QChar(QChar)> keyFilter_;
};

}  // namespace motra
