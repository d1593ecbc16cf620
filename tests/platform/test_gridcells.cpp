// The text cells of a grid and the grid that shows them: addressing, the header row,
// batched writes, and cells shared with readers that have no view.
#include "platform/gridcells.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>

#include "platform/stringgrid.h"

namespace {

using motra::GridCells;
using motra::TStringGrid;

TEST(GridCells, CellsOutsideTheGridReadEmptyAndTakeNothing) {
    GridCells cells(3);
    EXPECT_EQ(cells.RowCount(), 1);
    cells.SetRowCount(0);
    EXPECT_EQ(cells.RowCount(), 1);  // the header row stays
    cells.SetRowCount(3);
    cells.SetCell(2, 2, QStringLiteral("x"));
    const struct { int col, row; } aussen[] = {{3, 0}, {0, 3}, {-1, 1}, {1, -1}, {99, 99}};
    for (const auto& a : aussen) {
        cells.SetCell(a.col, a.row, QStringLiteral("verloren"));
        EXPECT_EQ(cells.Cell(a.col, a.row), QString()) << a.col << "," << a.row;
    }
    EXPECT_EQ(cells.Cell(2, 2), QStringLiteral("x"));
    cells.SetRowCount(2);  // cut off ...
    cells.SetRowCount(3);  // ... and grown again: empty
    EXPECT_EQ(cells.Cell(2, 2), QString());
    cells.SetCell(0, 0, QStringLiteral("Zeit /s"));
    cells.ClearCells();
    EXPECT_EQ(cells.RowCount(), 3);
    EXPECT_EQ(cells.Cell(0, 0), QString());
}

TEST(GridCells, RowZeroIsTheHeaderAndCannotBeEdited) {
    GridCells cells(2);
    cells.SetRowCount(2);
    QSignalSpy kopf(&cells, &QAbstractItemModel::headerDataChanged);
    cells.SetCell(1, 0, QStringLiteral("X1 /m"));
    EXPECT_EQ(kopf.count(), 1);
    EXPECT_EQ(cells.headerData(1, Qt::Horizontal).toString(), QStringLiteral("X1 /m"));
    EXPECT_FALSE(cells.flags(cells.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(cells.flags(cells.index(1, 1)) & Qt::ItemIsEditable);
    // What an editor commits is the cell's text.
    EXPECT_TRUE(cells.setData(cells.index(1, 0), QStringLiteral("1.5")));
    EXPECT_EQ(cells.Cell(0, 1), QStringLiteral("1.5"));
}

TEST(GridCells, WritesInABatchAreToldOnceRowsAtOnce) {
    GridCells cells(3);
    QSignalSpy geaendert(&cells, &QAbstractItemModel::dataChanged);
    QSignalSpy eingefuegt(&cells, &QAbstractItemModel::rowsInserted);
    int zeilenImLauf = -1;
    cells.WriteCells([&] {
        cells.SetRowCount(1001);
        zeilenImLauf = eingefuegt.count();
        for (int r = 0; r <= 1000; ++r)
            for (int c = 0; c < 3; ++c) cells.SetCell(c, r, QString::number(r * 3 + c));
        EXPECT_EQ(geaendert.count(), 0);
    });
    EXPECT_EQ(zeilenImLauf, 1);
    ASSERT_EQ(geaendert.count(), 1);
    EXPECT_EQ(geaendert.at(0).at(1).value<QModelIndex>(), cells.index(1000, 2));
    EXPECT_EQ(cells.Cell(2, 1000), QStringLiteral("3002"));
}

TEST(GridCells, AGridShowsCellsThatLiveElsewhere) {
    GridCells cells(3);
    {
        TStringGrid grid(&cells);
        EXPECT_EQ(grid.model(), &cells);
        cells.SetRowCount(5);
        cells.SetCell(1, 0, QStringLiteral("X1 /Pixel"));
        cells.SetCell(1, 4, QStringLiteral("7"));
        EXPECT_EQ(grid.RowCount(), 5);
        EXPECT_EQ(grid.Cell(1, 4), QStringLiteral("7"));
        EXPECT_TRUE(grid.isRowHidden(0));  // shown by the column header instead
        EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("X1 /Pixel"));
        grid.SetCell(2, 3, QStringLiteral("8"));
    }
    // The grid is gone; the cells and what it wrote stay.
    EXPECT_EQ(cells.Cell(2, 3), QStringLiteral("8"));
}

}  // namespace
