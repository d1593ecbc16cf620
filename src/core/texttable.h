#pragma once
// A table of cell texts addressed as (column, row), as the evaluation's grids hold
// them: row 0 is the header. Reading a cell outside the table gives "" (never an
// error); writing there is dropped. The derived quantities, the diagrams and the
// trend line read their numbers from such texts, so that what is computed is what the
// user sees in the grids.
#include <string>
#include <vector>

namespace motra::core {

class TextTable {
public:
    TextTable() = default;
    TextTable(int cols, int rows);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    const std::string& Cell(int col, int row) const;
    void Set(int col, int row, std::string text);
    // A cell is filled when its text is not empty.
    bool Filled(int col, int row) const { return !Cell(col, row).empty(); }
    // The cell read leniently (ReadNumber): "" or a text that is no number reads 0.
    double Value(int col, int row) const;

private:
    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;
};

}  // namespace motra::core
