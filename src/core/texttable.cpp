/*
 * Keeps the cell texts in one flat vector, row after row, behind bounds-checked access.
 */
#include "core/texttable.h"

#include "core/numbertext.h"

namespace motra::core {

namespace {
// Cell returns a reference, so its out-of-range result needs an object that outlives the call.
const std::string kEmpty;
}

TextTable::TextTable(int cols, int rows)
    : cols_(cols < 0 ? 0 : cols), rows_(rows < 0 ? 0 : rows),
      cells_(static_cast<size_t>(cols_) * static_cast<size_t>(rows_)) {}

const std::string& TextTable::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kEmpty;
    // With 5 columns, column 2 of row 1 is index 1 * 5 + 2 = 7.
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

void TextTable::Set(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)] = std::move(text);
}

double TextTable::Value(int col, int row) const { return ReadNumber(Cell(col, row)); }

}  // namespace motra::core
