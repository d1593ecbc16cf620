/*
 * Pins the texts a measurement table takes on its way out of the program and back in. Rows of
 * ready-made cell texts leave as tab text with decimal commas, as semicolon text with points, or
 * as workbook cells; the import turns tab text into lines of three fields plus a status. Several
 * tests feed the tab export straight into the import, so a change to separators, line ends or gap
 * rows on one side shows up on the other. The tests share small helpers but no state, so their
 * order does not matter.
 */
#include "core/tableformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/numbertext.h"

using namespace motra::core;

namespace {

using Lines = std::vector<std::array<std::string, 3>>;

// ---- export ---------------------------------------------------------------------

TEST(TableFormat, UnitWordFollowsThePositionTablesYHeader) {
    // The match is exact and case-sensitive: "y /Pixel" and a bare "Pixel" select pixels, while "y
    // /pixel" and an empty header fall back to metres.
    const struct {
        const char* header;
        const char* word;
    } cases[] = {
        {"y /Pixel", "Pixel"}, {"y /m", "m"}, {"", "m"}, {"Pixel", "Pixel"}, {"y /pixel", "m"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExportUnitWord(c.header), c.word) << c.header;
}

TEST(TableFormat, CommaCellTurnsOnlyTheFirstPoint) {
    // A cell that is nothing but a point comes out empty rather than as a lone comma. Two points
    // are not that case, so ".." follows the ordinary rule and becomes ",.".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0.04", "0,04"}, {"12", "12"}, {"-3.25", "-3,25"}, {"1.2.3", "1,2.3"},
        {".", ""},        {"", ""},     {"..", ",."},       {"-.5", "-,5"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommaCell(c.in), c.out) << c.in;
}

TEST(TableFormat, TabTextInPixelsWithAGapRow) {
    // 25 frames per second, the second frame without the object.
    const std::vector<RowTexts> rows = {{"0", "12", "240"}, {"", "", ""}, {"0.08", "15.5", "237"}};
    // The gap row must keep its two tabs. Without them it would be an empty line, which the import
    // takes as the end of the table, and every row after the gap would be lost on reopening.
    EXPECT_EQ(TabTableText("Pixel", rows),
              "t/(s)\tx/(Pixel)\ty/(Pixel)\r\n"
              "0\t12\t240\r\n"
              "\t\t\r\n"
              "0,08\t15,5\t237\r\n");
}

TEST(TableFormat, TabTextInMetres) {
    // The cells of the second row run through the same conversion as single cells: "1.2.3" keeps
    // its second point, and "." leaves an empty last field after its tab.
    const std::vector<RowTexts> rows = {{"0", "0.04", "-3.25"}, {"0.04", "1.2.3", "."}};
    EXPECT_EQ(TabTableText("m", rows),
              "t/(s)\tx/(m)\ty/(m)\r\n"
              "0\t0,04\t-3,25\r\n"
              "0,04\t1,2.3\t\r\n");
}

TEST(TableFormat, CsvTextKeepsCellsAndHasNoQuoting) {
    const std::vector<RowTexts> rows = {{"0", "0.04", "-3.25"}, {"", "", ""}, {"0.08", "1.2.3", "12"}};
    // Unlike the tab text, this form keeps the decimal point and separates with semicolons. A row
    // of empty cells still writes both separators.
    EXPECT_EQ(CsvTableText("m", rows),
              "t/(s);x/(m);y/(m)\r\n"
              "0;0.04;-3.25\r\n"
              ";;\r\n"
              "0.08;1.2.3;12\r\n");
    // With no rows the header line is still written, including its CRLF.
    EXPECT_EQ(CsvTableText("Pixel", {}), "t/(s);x/(Pixel);y/(Pixel)\r\n");
}

// ---- workbook ---------------------------------------------------------------------

TextGrid Grid(int rows, int cols, const std::string& tag) {
    // Each text is the tag plus the zero-based row and column, so "v24" is row 2, column 4 of the
    // velocity grid. This stays unambiguous while both indexes have one digit.
    TextGrid g(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = tag + std::to_string(r) + std::to_string(c);
    return g;
}

TEST(TableFormat, WorkbookBlocksFollowTheTableLevel) {
    const TextGrid pos = Grid(3, 5, "p");
    const TextGrid vel = Grid(3, 5, "v");
    const TextGrid acc = Grid(2, 5, "a");  // one row fewer than the position table
    // The position block drops its first column and gives 3 * 4 = 12 cells in columns 1 to 4.
    // Velocity adds 3 * 5 in columns 6 to 10, making 27, and acceleration adds 2 * 5 in columns 12
    // to 16, making 37. Each level includes the blocks before it.
    const struct {
        Tabellenstufe level;
        std::size_t cells;
        int lastCol;
    } cases[] = {{Tabellenstufe::Positionen, 3 * 4, 4},
                 {Tabellenstufe::Geschwindigkeiten, 3 * 9, 10},
                 {Tabellenstufe::Beschleunigungen, 3 * 9 + 2 * 5, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        const auto cells = WorkbookCells(pos, vel, acc, c.level);
        ASSERT_EQ(cells.size(), c.cells);
        int maxCol = 0;
        for (const auto& cell : cells) {
            // Columns 5 and 11 stay free as gaps between the blocks, and sheet columns count from
            // 1, so column 0 must not occur.
            EXPECT_NE(cell.col, 5);
            EXPECT_NE(cell.col, 11);
            EXPECT_NE(cell.col, 0);  // "Bildnr." is not exported
            maxCol = std::max(maxCol, cell.col);
        }
        EXPECT_EQ(maxCol, c.lastCol);
        EXPECT_EQ(cells.front(), (SheetCell{1, 1, "p01"}));  // headers in row 1
    }
    const auto all = WorkbookCells(pos, vel, acc, Tabellenstufe::Beschleunigungen);
    // Looks a cell up by sheet position. The marker "(none)" tells a cell that was never produced
    // from one with an empty text.
    auto at = [&](int row, int col) -> std::string {
        for (const auto& c : all)
            if (c.row == row && c.col == col) return c.text;
        return "(none)";
    };
    EXPECT_EQ(at(1, 4), "p04");   // s
    // Sheet rows are one higher than grid rows, so row 2 reads grid row 1. The velocity block
    // starts at column 6 with its own column 0, which, unlike that of the position table, is
    // exported.
    EXPECT_EQ(at(2, 6), "v10");   // velocity interval
    EXPECT_EQ(at(3, 10), "v24");  // velocity mid-time
    EXPECT_EQ(at(2, 16), "a14");
    EXPECT_EQ(at(3, 12), "(none)");  // past the shorter acceleration table
}

TEST(TableFormat, WorkbookLeavesEmptyCellsOut) {
    // The "1" in the second row sits in the column that is not exported and its other cells are
    // empty, so just the four header cells remain. The two empty grids also show that the highest
    // level accepts missing blocks.
    const TextGrid pos = {{"Bildnr.", "t /s", "x /m", "y /m", "s /m"}, {"1", "", "", "", ""}};
    const auto cells = WorkbookCells(pos, {}, {}, Tabellenstufe::Beschleunigungen);
    EXPECT_EQ(cells.size(), 4u);
}

TEST(TableFormat, NumberCells) {
    // The whole text has to be a finite decimal number. Spaces at either end, a decimal comma,
    // hexadecimal, "nan" and "inf" are refused, and so is "1e999", which has valid syntax but
    // overflows a double.
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"0", true},    {"-3.25", true},   {"12", true},    {".5", true},     {"5.", true},    {"1e-3", true},
        {"+2", true},   {"0.14142", true}, {"", false},     {"1.2.3", false}, {"t /s", false}, {"1,5", false},
        {" 7", false},  {"7 ", false},     {"-", false},    {".", false},     {"1e", false},   {"1e999", false},
        {"nan", false}, {"inf", false},    {"0x10", false}, {"--1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNumberCell(c.text), c.number) << c.text;
}

// ---- import -----------------------------------------------------------------------

TEST(TableFormat, DataTableEndings) {
    // Three spellings count: "txt", "TXT" and "Txt". Other mixtures of case fail, as does a
    // trailing space, while a name consisting of the ending alone passes.
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"a.txt", true},  {"a.TXT", true},  {"/tmp/x y/b.Txt", true}, {".txt", true},
        {"a.tXt", false}, {"a.TxT", false}, {"a.text", false},        {"a.csv", false},
        {"txt", false},   {"", false},      {"a.txt ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HasDataTableEnding(c.name), c.ok) << c.name;
}

TEST(TableFormat, ParsesWhatTheTabExportWrites) {
    const std::vector<RowTexts> rows = {
        {"0", "12", "240"}, {"", "", ""}, {"0.08", "15.5", "237"}, {"0.12", "-1", "0.5"}};
    // The export writes "0,08" and the import restores "0.08", so the cells compare equal to the
    // original rows. The gap row returns as three empty fields instead of ending the table.
    const DataTable t = ParseDataTable(TabTableText("Pixel", rows));
    ASSERT_EQ(t.status, DataTableStatus::Ok);
    const Lines want = {{"t/(s)", "x/(Pixel)", "y/(Pixel)"},
                        {"0", "12", "240"},
                        {"", "", ""},
                        {"0.08", "15.5", "237"},
                        {"0.12", "-1", "0.5"}};
    EXPECT_EQ(t.lines, want);
}

// One import input with its expected outcome. The lines are compared for failures too, because a
// table with too few lines still returns those read before its end.
struct ParseCase {
    const char* name;
    std::string bytes;
    DataTableStatus status;
    Lines lines;
};

TEST(TableFormat, ParseCases) {
    // Four lines, the header and three rows, are the least that gives Ok; the cases that stop at
    // three or fewer expect TooFewLines.
    const Lines four = {{"h1", "h2", "h3"}, {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    // Each line ends up with exactly three fields, filled with empty texts or cut as needed. The
    // first comma of a field becomes a point, so "1,2,3" gives "1.2,3", and a lone comma gives an
    // empty field. Text that is not valid UTF-8 is read as Latin-1, where the byte E4 becomes C3
    // A4; that decision looks no further than the empty line ending the table.
    const ParseCase cases[] = {
        {"LF", "h1\th2\th3\n1\t2\t3\n4\t5\t6\n7\t8\t9\n", DataTableStatus::Ok, four},
        {"CR only", "h1\th2\th3\r1\t2\t3\r4\t5\t6\r7\t8\t9", DataTableStatus::Ok, four},
        {"mixed", "h1\th2\th3\r\n1\t2\t3\r4\t5\t6\n7\t8\t9\r\n", DataTableStatus::Ok, four},
        {"point kept", "h1\th2\th3\n1\t2\t3\n4\t5\t6\n7\t8\t9", DataTableStatus::Ok, four},
        {"comma and point",
         "a\tb\tc\n0,5\t1.5\t,\n1,2,3\t-0,04\t\n\t\t\n",
         DataTableStatus::Ok,
         {{"a", "b", "c"}, {"0.5", "1.5", ""}, {"1.2,3", "-0.04", ""}, {"", "", ""}}},
        {"missing fields empty",
         "h\n12\n1\t2\n\t\t\n",
         DataTableStatus::Ok,
         {{"h", "", ""}, {"12", "", ""}, {"1", "2", ""}, {"", "", ""}}},
        {"extra fields ignored", "h1\th2\th3\th4\n1\t2\t3\t4\t5\n4\t5\t6\t\n7\t8\t9\n", DataTableStatus::Ok, four},
        {"first empty line ends",
         "h1\th2\th3\n1\t2\t3\n4\t5\t6\n\n7\t8\t9\n",
         DataTableStatus::TooFewLines,
         {{"h1", "h2", "h3"}, {"1", "2", "3"}, {"4", "5", "6"}}},
        {"empty CRLF line ends",
         "h1\th2\th3\r\n1\t2\t3\r\n\r\n4\t5\t6\r\n7\t8\t9\r\n",
         DataTableStatus::TooFewLines,
         {{"h1", "h2", "h3"}, {"1", "2", "3"}}},
        {"header only", "t/(s)\tx/(m)\ty/(m)\r\n", DataTableStatus::TooFewLines, {{"t/(s)", "x/(m)", "y/(m)"}}},
        {"empty file", "", DataTableStatus::TooFewLines, {}},
        {"starts empty", "\nh1\th2\th3\n1\t2\t3\n4\t5\t6\n7\t8\t9\n", DataTableStatus::TooFewLines, {}},
        {"byte order mark", "\xEF\xBB\xBFh1\th2\th3\n1\t2\t3\n4\t5\t6\n7\t8\t9\n", DataTableStatus::Ok, four},
        {"no tabs",
         "hello world\nfoo\nbar\nbaz\n",
         DataTableStatus::Ok,
         {{"hello world", "", ""}, {"foo", "", ""}, {"bar", "", ""}, {"baz", "", ""}}},
        {"hostile numbers kept as text",
         "h\th\th\n1e999\tnan\t-inf\n1\t2\t3\n4\t5\t6\n",
         DataTableStatus::Ok,
         {{"h", "h", "h"}, {"1e999", "nan", "-inf"}, {"1", "2", "3"}, {"4", "5", "6"}}},
        {"UTF-8 stays",
         "Zeit \xC3\xA4\tx\ty\n1\t2\t3\n4\t5\t6\n7\t8\t9\n",
         DataTableStatus::Ok,
         {{"Zeit \xC3\xA4", "x", "y"}, {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}},
        {"Latin-1 becomes UTF-8",
         "Zeit \xE4\tx\ty\n1\t2\t3\n4\t5\t6\n7\t8\t9\n",
         DataTableStatus::Ok,
         {{"Zeit \xC3\xA4", "x", "y"}, {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}},
        {"bytes after the end line do not decide the encoding",
         "Zeit \xC3\xA4\tx\ty\n1\t2\t3\n4\t5\t6\n7\t8\t9\n\n\xFF\xFE",
         DataTableStatus::Ok,
         {{"Zeit \xC3\xA4", "x", "y"}, {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataTable t = ParseDataTable(c.bytes);
        EXPECT_EQ(t.status, c.status);
        EXPECT_EQ(t.lines, c.lines);
    }
}

TEST(TableFormat, BinaryBytesGiveATableOfTextsNeverACrash) {
    std::string bytes;
    // As 151 is odd, every 256 steps run through all byte values once. Neighbouring bytes differ
    // by 151 modulo 256, so two line-end characters never meet and no empty line cuts the input
    // short.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 151 + 7) % 256);
    const DataTable t = ParseDataTable(bytes);
    for (const auto& line : t.lines)
        for (const auto& field : line) {
            EXPECT_TRUE(IsValidUtf8(field));
            EXPECT_EQ(field.find_first_of("\r\n\t"), std::string::npos);
            // Whatever a field holds, reading it as a number must give a finite value, so nonsense
            // cannot carry infinity or NaN into later calculations.
            EXPECT_TRUE(std::isfinite(ReadNumber(field)));
        }
    // A NUL byte is an ordinary byte of a field, not an end.
    const DataTable nul = ParseDataTable(std::string("a\0b\tc\td\n1\t2\t3\n4\t5\t6\n7\t8\t9\n", 25));
    // The length is passed explicitly because building the string from the literal alone would
    // stop at the NUL. Its 25 bytes end just before the last line feed, and the unterminated
    // fourth line still counts.
    ASSERT_EQ(nul.status, DataTableStatus::Ok);
    EXPECT_EQ(nul.lines[0][0], std::string("a\0b", 3));
}

// No bound on lines: the program's own export of a long film opens again (a 240
// frames/s film of ten minutes, in metres with five decimals), and within the byte
// bound; lines after the first empty line are never looked at.
TEST(TableFormat, LimitsOfTheImport) {
    std::vector<RowTexts> rows;
    constexpr int kRows = 144000;
    for (int i = 0; i < kRows; ++i) {
        // Row 0 is a gap as well, so the table also has to survive a first data line without any
        // values.
        if (i % 97 == 0) {
            rows.push_back({});  // a frame without the object
            continue;
        }
        rows.push_back({ZahlText(i / 240.0, 3), ZahlText(-1.5 + i * 0.0001234567, 5),
                        ZahlText(1.2 - 0.00001 * i * std::sin(i * 0.01), 5)});
    }
    const std::string text = TabTableText("m", rows);
    EXPECT_LT(text.size(), kMaxDataTableBytes);
    const DataTable table = ParseDataTable(text);
    EXPECT_EQ(table.status, DataTableStatus::Ok);
    ASSERT_EQ(table.lines.size(), std::size_t{kRows + 1});
    EXPECT_EQ(table.lines[25000][0], rows[24999].t);
    EXPECT_EQ(table.lines[kRows][1], rows[kRows - 1].x);
    EXPECT_EQ(table.lines[98], (std::array<std::string, 3>{}));

    // The header and three rows stand before the empty line, hence 4; the whole long table behind
    // it is skipped.
    EXPECT_EQ(ParseDataTable("h\th\th\n1\t2\t3\n4\t5\t6\n7\t8\t9\n\n" + text).lines.size(), 4u);
}

// The longest film the player opens, at 7 frames/s (times with three decimals) and
// calibrated so that every coordinate has five: its export opens again whole, and a
// row more than any film can fill is refused.
TEST(TableFormat, TheLongestFilmsTableOpensAgain) {
    std::vector<RowTexts> rows;
    for (std::size_t i = 0; i < kMaxDataTableRows; ++i)
        rows.push_back(
            {ZahlText(i / 7.0, 3), ZahlText(-1234.5 + i * 0.0123457, 5), ZahlText(-987.65432 - i * 1e-5, 5)});
    std::string text = TabTableText("m", rows);
    EXPECT_LT(text.size(), kMaxDataTableBytes);
    const DataTable table = ParseDataTable(text);
    ASSERT_EQ(table.status, DataTableStatus::Ok);
    // The limit counts data rows, so the header line comes on top of it.
    EXPECT_EQ(table.lines.size(), kMaxDataTableRows + 1);
    EXPECT_EQ(table.lines.back()[0], rows.back().t);

    // One row beyond the limit refuses the table as a whole: the lines come back empty rather than
    // shortened to what would fit.
    text += "1\t2\t3\r\n";
    EXPECT_EQ(ParseDataTable(text).status, DataTableStatus::TooLarge);
    EXPECT_TRUE(ParseDataTable(text).lines.empty());
}

TEST(TableFormat, TruncatedReadsNeedTheirEndLineInside) {
    const std::string table = "h\th\th\n1\t2\t3\n4\t5\t6\n7\t8\t9\n";
    // The second argument says that the bytes were cut off at the reading limit. Such input is
    // accepted if the empty line that ends the table lies inside it; otherwise rows may be
    // missing, or the last one may be incomplete like "7\t8", and the result is TooLarge. The same
    // "7\t8" in a complete file is simply a row with an empty third field.
    EXPECT_EQ(ParseDataTable(table + "\n" + "junk", true).status, DataTableStatus::Ok);
    EXPECT_EQ(ParseDataTable(table, true).status, DataTableStatus::TooLarge);
    EXPECT_EQ(ParseDataTable(table + "7\t8", true).status, DataTableStatus::TooLarge);
    EXPECT_EQ(ParseDataTable(table + "7\t8", false).status, DataTableStatus::Ok);
}

// What the user is told: the texts the failures name, with the folder and the file.
TEST(TableFormat, MessagesSayWhatAndWhere) {
    EXPECT_EQ(DataTableTooLargeMessage(),
              "Die Datei ist zu groß: eine Datentabelle darf höchstens 16 MB groß sein und höchstens 250001 Messwerte "
              "haben.");
    const std::string notOpened = WorkbookNotOpenedMessage("/home/anna/Dokumente/Motra", "Auswertung-1.xlsx");
    // Finding the text at position 0 means the message starts with it; the folder and file checks
    // accept any position.
    EXPECT_EQ(notOpened.rfind("Excel konnte nicht gestartet werden !\n\n", 0), 0u);
    EXPECT_NE(notOpened.find("Ordner: /home/anna/Dokumente/Motra\nDatei: Auswertung-1.xlsx"), std::string::npos);
    EXPECT_EQ(WorkbookFolderMessage("/nur/lesen"),
              "In diesen Ordner kann die Arbeitsmappe nicht geschrieben werden:\n/nur/lesen");
    // This failure concerns the folder, so the message must not blame Excel.
    EXPECT_EQ(WorkbookFolderMessage("x").find("Excel"), std::string::npos);
    const std::string notWritten = WorkbookNotWrittenMessage("/voll");
    EXPECT_EQ(notWritten.rfind("Fehler beim Dateispeichern\n", 0), 0u);
    EXPECT_NE(notWritten.find("\n/voll"), std::string::npos);
}

TEST(TableFormat, Utf8Validity) {
    // Besides well-formed sequences of one to four bytes, the cases cover a sequence broken off
    // after its lead byte and a continuation byte without a lead.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"\xC3\xA4", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC3", false},
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xFF", false},
        {"\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    // Latin-1 bytes from 80 upward become two bytes: FF gives C3 BF, while ASCII stays as it is.
    EXPECT_EQ(Latin1ToUtf8("a\xE4\xFF"), "a\xC3\xA4\xC3\xBF");
}

}  // namespace
