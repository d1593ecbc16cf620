#pragma once
// A grid of text cells addressed as (column, row), like the tables of the older
// program: row 0 is a fixed header row inside the grid, every other row is data.
// Reading a cell past the last row or column gives "" (never an error); writing
// there is dropped.
//
// Row 0 is fixed: it stays on top while the data rows scroll. It keeps its address
// (every reader and writer uses Cell(c, 0) and SetCell(c, 0, ...)); on screen its
// texts are shown by the grid's column header, which follows every change of row 0,
// and the row itself is not drawn among the scrolled rows.
#include <QTableWidget>
#include <functional>

namespace motra {

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(int colCount, QWidget* parent = nullptr);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int RowCount() const { return rowCount(); }
    void SetRowCount(int rows);  // at least 1 (the header row); new cells are empty
    int ColCount() const { return columnCount(); }
    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    // Empties every cell, the header included; the row count stays.
    void ClearCells();

    // Runs `writes` (any number of SetCell and ClearCells calls) and tells the views
    // about all its changes at once when it returns, instead of once per cell: a
    // table of 100,000 rows then fills in a fraction of the time. The grid reads the
    // same afterwards as if the cells had been written one by one.
    void WriteCells(const std::function<void()>& writes);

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
    void StyleRow(int row);
    void ShowHeaderRow();
    std::function<QChar(QChar)> keyFilter_;
    bool writingCells_ = false;  // inside WriteCells: the model's signals wait
};

}  // namespace motra
