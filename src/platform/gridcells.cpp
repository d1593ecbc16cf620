/*
 * Holds the texts in one vector, row after row, and tells attached views through the model's
 * signals. SetCell() and setData() lead to Changed(), which reports the single cell, unless
 * WriteCells() is running and reports the whole grid when it finishes. Row 0 doubles as the
 * horizontal header, so a change there is announced as header data too.
 */
#include "platform/gridcells.h"

#include <algorithm>

namespace motra {

// The vector starts with the cells of the header row alone, matching rows_ = 1.
GridCells::GridCells(int colCount, QObject* parent)
    : QAbstractTableModel(parent), cols_(std::max(0, colCount)), cells_(static_cast<std::size_t>(cols_)) {}

QString GridCells::Cell(int col, int row) const {
    if (!Inside(col, row)) return QString();
    // With 3 columns, column 1 of row 2 is at 2 * 3 + 1 = 7.
    return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void GridCells::SetCell(int col, int row, const QString& text) {
    if (!Inside(col, row)) return;
    QString& cell = cells_[static_cast<std::size_t>(row) * cols_ + col];
    if (cell == text) return;
    cell = text;
    Changed(col, row);
}

void GridCells::Changed(int col, int row) {
    if (writingCells_) return;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
    if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridCells::SetRowCount(int rows) {
    rows = std::max(1, rows);
    if (rows == rows_) return;
    const std::size_t size = static_cast<std::size_t>(rows) * cols_;
    if (rows > rows_) {
        // The model's begin and end calls must enclose the change, and the last row is inclusive:
        // growing from 1 to 4 rows announces rows 1 to 3. Storing row by row lets the resize work
        // at the tail, so the other cells keep their places.
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        cells_.resize(size);
        rows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        cells_.resize(size);
        rows_ = rows;
        endRemoveRows();
    }
}

void GridCells::ClearCells() {
    WriteCells([this] {
        for (QString& cell : cells_) cell = QString();
    });
}

void GridCells::WriteCells(const std::function<void()>& writes) {
    // A nested call, such as ClearCells() inside a batch, leaves the signal to the outermost one.
    if (writingCells_) {
        writes();
        return;
    }
    // Each cell written would otherwise send its own change signal through the views
    // and their headers; one signal for the whole grid does the same.
    writingCells_ = true;
    writes();
    writingCells_ = false;
    // Without columns there is no valid index to report.
    if (rows_ > 0 && cols_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }
}

void GridCells::SetHeaderColours(const QBrush& background, const QBrush& text) {
    headerBackground_ = background;
    headerText_ = text;
    if (cols_ > 0) emit dataChanged(index(0, 0), index(0, cols_ - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

// The cells of a table have no children, so a valid parent has no rows.
int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridCells::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Inside(index.column(), index.row())) return QVariant();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return Cell(index.column(), index.row());
        case Qt::BackgroundRole:
            if (index.row() == 0 && headerBackground_.style() != Qt::NoBrush) return headerBackground_;
            break;
        case Qt::ForegroundRole:
            if (index.row() == 0 && headerText_.style() != Qt::NoBrush) return headerText_;
            break;
        default: break;
    }
    return QVariant();
}

// Row 0 can be written here; it is flags() that keeps a view's editor off it. Unchanged text still
// returns true, but sends no signal.
bool GridCells::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !Inside(index.column(), index.row())) return false;
    if (role != Qt::EditRole && role != Qt::DisplayRole) return false;
    SetCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The header row is shown like a header and cannot be edited.
    if (index.row() == 0) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Cell(section, 0);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace motra
