#pragma once
// The text cells of a grid, addressed as (column, row) like the tables of the older
// program: row 0 is the header row, every other row is data. Reading a cell past the
// last row or column gives "" (never an error); writing there is dropped.
//
// The cells are the model that TStringGrid views show: a view shows row 0's texts in
// its column header (headerData follows every change of row 0), and only the data
// rows can be edited there. Several readers can share one set of cells without a
// view, so the cells may outlive every view of them.
#include <QAbstractTableModel>
#include <QBrush>
#include <functional>
#include <vector>

namespace motra {

class GridCells : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridCells(int colCount, QObject* parent = nullptr);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int RowCount() const { return rows_; }
    void SetRowCount(int rows);  // at least 1 (the header row); new cells are empty
    int ColCount() const { return cols_; }
    // Empties every cell, the header included; the row count stays.
    void ClearCells();

    // Runs `writes` (any number of SetCell and ClearCells calls) and tells the views
    // about all its changes at once when it returns, instead of once per cell: a
    // table of 100,000 rows then fills in a fraction of the time. The cells read the
    // same afterwards as if they had been written one by one. Rows inserted or
    // removed meanwhile reach the views at once.
    void WriteCells(const std::function<void()>& writes);

    // The colours of the header row's cells (the views draw the header row in their
    // column header; these are what the cells themselves carry).
    void SetHeaderColours(const QBrush& background, const QBrush& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool Inside(int col, int row) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    void Changed(int col, int row);  // tells the views, unless inside WriteCells
    const int cols_;
    int rows_ = 1;
    std::vector<QString> cells_;  // row by row
    bool writingCells_ = false;   // inside WriteCells: the views are told at its end
    QBrush headerBackground_;
    QBrush headerText_;
};

}  // namespace motra
