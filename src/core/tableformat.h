#pragma once
// The data table's text formats: the tab-separated table with a decimal comma that
// the program writes and reads back, the CSV export with ";" and a decimal point,
// the reading of a table file, and the cells of a workbook export.
//
// Bytes in, bytes out: export text is UTF-8 (the headers and number texts are
// ASCII, so older readers of the format read it too); a file is read as UTF-8 when
// it is valid UTF-8, else as Latin-1. Every line of an export ends with CR LF, the
// last one included.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/derived.h"
#include "core/filmrules.h"
#include "core/measurement.h"

namespace motra::core {

// ---- export ---------------------------------------------------------------------

// The unit word of an export header, taken from the position table's y header
// ("y /Pixel" or "y /m"): "Pixel" when it contains "Pixel", otherwise "m". So a
// table opened from a metre file is exported in metres whatever the calibration.
std::string ExportUnitWord(std::string_view positionYHeader);

// A cell as the tab format writes it: the first "." becomes ","; "." alone gives "".
std::string CommaCell(std::string_view cell);

// "t/(s)" TAB "x/(U)" TAB "y/(U)" CR LF, then t TAB x TAB y CR LF per row.
// A row without a position gives TAB TAB CR LF, so no empty line precedes the end.
std::string TabTableText(std::string_view unitWord, const std::vector<RowTexts>& rows);

// "t/(s);x/(U);y/(U)" CR LF, then t;x;y CR LF per row, cells unchanged, no quoting.
std::string CsvTableText(std::string_view unitWord, const std::vector<RowTexts>& rows);

// ---- workbook ---------------------------------------------------------------------

// A text grid as a table of the evaluation shows it: grid[row][col], row 0 the headers.
using TextGrid = std::vector<std::vector<std::string>>;

struct SheetCell {
    int row = 0;  // counted from 1, as the spreadsheet counts
    int col = 0;  // counted from 1
    std::string text;
    bool operator==(const SheetCell&) const = default;
};

// The cells a workbook export fills: for each row r of the position table (headers
// included) spreadsheet row r + 1 gets its columns 1-4 (t, x, y, s) in columns 1-4;
// the table levels with velocities add the velocity table's columns 0-4 in columns
// 6-10, the level with accelerations the acceleration table's in columns 12-16, for
// the same rows (missing cells are empty). Empty texts are left out: an empty cell is
// what the sheet has anyway.
std::vector<SheetCell> WorkbookCells(const TextGrid& position, const TextGrid& velocity, const TextGrid& acceleration,
                                     Tabellenstufe tableLevel);

// True when a cell's whole text is a finite decimal number ("-3.25", "12", ".5",
// "1e-3"), which a workbook then stores as a number; anything else ("1.2.3", "t /s",
// "1,5", " 7", "1e999") stays text.
bool IsNumberCell(std::string_view text);

// ---- import -----------------------------------------------------------------------

// The endings a data table file may have, compared exactly: ".txt", ".TXT", ".Txt".
bool HasDataTableEnding(std::string_view fileName);

// The most of a file an import reads, so a hostile file cannot exhaust memory or
// hang the window: the bytes, and the rows, as many as the longest film the player
// opens can fill (one a position). Every table the program writes stays inside both:
// its rows hold 15 to 40 bytes, so even the longest film's table is under 10 MB.
// Each row costs the evaluation some 5 KB in its grids, which bounds a hostile file
// of short rows to about 1.3 GB.
inline constexpr std::size_t kMaxDataTableBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaxDataTableRows = std::size_t(kMaxFilmLength) + 1;

// Lines a data table needs: the header and three rows, as the evaluation does.
inline constexpr std::size_t kMinDataTableLines = kMindestzeilen;

enum class DataTableStatus {
    Ok,           // lines holds the header and at least three rows
    TooFewLines,  // read, but fewer than kMinDataTableLines lines before the first empty one
    TooLarge,     // only the beginning of the file was read and the table went on past it,
                  // or the table has more than kMaxDataTableRows rows
};

struct DataTable {
    DataTableStatus status = DataTableStatus::TooFewLines;
    // Line 0 the header, then one per row; each t, x, y with its first "," turned
    // into "." ("," alone gives ""). Empty unless status is Ok or TooFewLines.
    std::vector<std::array<std::string, 3>> lines;
};

// Reads a data table from a file's bytes. Lines end at CR LF, LF or CR; the first
// empty line (or the end) ends the table, and nothing after it is looked at. Fields
// are split at TAB: missing fields are empty, fields after the third are ignored.
// A UTF-8 byte order mark at the start is skipped. `truncated` says that `bytes`
// is only the beginning of a longer file; reaching its end then means TooLarge.
// Never fails otherwise, whatever the bytes.
DataTable ParseDataTable(std::string_view bytes, bool truncated = false);

// ---- messages of the export and the import -----------------------------------------

inline constexpr const char* kMsgDateispeichern = "Fehler beim Dateispeichern";
inline constexpr const char* kMsgExcelNichtGestartet = "Excel konnte nicht gestartet werden !";
inline constexpr const char* kMsgLadefehler = "Fehler beim Laden der Datei";

// The table goes on past kMaxDataTableBytes or kMaxDataTableRows.
std::string DataTableTooLargeMessage();

// No program opened the workbook: the spreadsheet program's message, and where the
// workbook was written.
std::string WorkbookNotOpenedMessage(std::string_view folder, std::string_view fileName);

// The folder for the workbooks cannot be made or written into.
std::string WorkbookFolderMessage(std::string_view folder);

// Writing the workbook into the folder failed (a full disk): nothing was kept.
std::string WorkbookNotWrittenMessage(std::string_view folder);

// UTF-8 validity (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace motra::core
