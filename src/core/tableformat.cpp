/*
 * Converts measurement tables between grids, text bytes and workbook cells. Both text exports
 * share one header writer and differ in separator and decimal sign. Tab-separated text reads back
 * through ParseDataTable, which first cuts out the table's lines, then picks one encoding for
 * them, then splits and converts the fields. No state is kept between calls, and the results own
 * their strings, so the caller's buffer may go afterwards.
 */
#include "core/tableformat.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace motra::core {

namespace {

constexpr std::string_view kCrLf = "\r\n";

void AppendHeader(std::string& out, std::string_view unitWord, char sep) {
    out += "t/(s)";
    out += sep;
    out += "x/(";
    out += unitWord;
    out += ')';
    out += sep;
    out += "y/(";
    out += unitWord;
    out += ')';
    out += kCrLf;
}

// Splits one line into its first three TAB-separated fields.
std::array<std::string_view, 3> SplitFields(std::string_view line) {
    // Fields that are not reached stay empty: "1" TAB "2" gives "1", "2" and "". The views point
    // into the line's bytes, which must outlive them.
    std::array<std::string_view, 3> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = line.find('\t');
        fields[i] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

// A field as the table stores it: its first "," becomes "."; "," alone gives "".
std::string PointField(std::string_view field) {
    // Undoes CommaCell, so a value survives export and import: "3.25" is written as "3,25" and
    // read as "3.25". Only one separator is exchanged: "1,2,3" becomes "1.2,3".
    if (field == ",") return {};
    std::string out(field);
    const std::size_t comma = out.find(',');
    if (comma != std::string::npos) out[comma] = '.';
    return out;
}

}  // namespace

std::string ExportUnitWord(std::string_view positionYHeader) {
    return positionYHeader.find("Pixel") != std::string_view::npos ? "Pixel" : "m";
}

std::string CommaCell(std::string_view cell) {
    if (cell == ".") return {};
    std::string out(cell);
    const std::size_t point = out.find('.');
    if (point != std::string::npos) out[point] = ',';
    return out;
}

std::string TabTableText(std::string_view unitWord, const std::vector<RowTexts>& rows) {
    std::string out;
    AppendHeader(out, unitWord, '\t');
    for (const RowTexts& r : rows) {
        out += CommaCell(r.t);
        out += '\t';
        out += CommaCell(r.x);
        out += '\t';
        out += CommaCell(r.y);
        out += kCrLf;
    }
    return out;
}

std::string CsvTableText(std::string_view unitWord, const std::vector<RowTexts>& rows) {
    std::string out;
    AppendHeader(out, unitWord, ';');
    for (const RowTexts& r : rows) {
        out += r.t;
        out += ';';
        out += r.x;
        out += ';';
        out += r.y;
        out += kCrLf;
    }
    return out;
}

std::vector<SheetCell> WorkbookCells(const TextGrid& position, const TextGrid& velocity, const TextGrid& acceleration,
                                     Tabellenstufe tableLevel) {
    // The grids may differ in size and their rows in length, so each access is checked; a missing
    // cell becomes an empty text, which put drops.
    auto cellOf = [](const TextGrid& grid, std::size_t row, std::size_t col) -> std::string {
        if (row >= grid.size() || col >= grid[row].size()) return {};
        return grid[row][col];
    };
    std::vector<SheetCell> cells;
    auto put = [&cells](std::size_t row, int col, std::string text) {
        if (!text.empty()) cells.push_back({static_cast<int>(row) + 1, col, std::move(text)});
    };
    // The position table decides how many rows are visited; a longer velocity or acceleration
    // table is cut there. Columns 5 and 11 stay free as gaps. Velocity row 2, column 3 lands in
    // sheet row 3, column 9.
    for (std::size_t r = 0; r < position.size(); ++r) {
        for (int c = 1; c <= 4; ++c) put(r, c, cellOf(position, r, static_cast<std::size_t>(c)));
        if (tableLevel != Tabellenstufe::Positionen)
            for (int c = 0; c <= 4; ++c) put(r, 6 + c, cellOf(velocity, r, static_cast<std::size_t>(c)));
        if (tableLevel == Tabellenstufe::Beschleunigungen)
            for (int c = 0; c <= 4; ++c) put(r, 12 + c, cellOf(acceleration, r, static_cast<std::size_t>(c)));
    }
    return cells;
}

bool IsNumberCell(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    // Digits before and after the point count together, so ".5" and "5." pass while "." and "-"
    // fail. The zero-digit test also refuses "inf" and "nan", which std::from_chars alone would
    // accept.
    std::size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
        std::size_t expDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    // from_chars takes no leading "+".
    std::string_view body = text;
    // At least one digit was counted above, so body is not empty and front() is valid.
    if (body.front() == '+') body.remove_prefix(1);
    double value = 0.0;
    // The value itself is discarded; the conversion runs for its range check. "1e999" passes the
    // scan but is out of range for a double.
    const auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    return res.ec == std::errc() && res.ptr == body.data() + body.size() && std::isfinite(value);
}

bool HasDataTableEnding(std::string_view fileName) {
    // Keeps size() - 4 from wrapping below zero, which would make substr throw.
    if (fileName.size() < 4) return false;
    const std::string_view end = fileName.substr(fileName.size() - 4);
    return end == ".txt" || end == ".TXT" || end == ".Txt";
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // Lead bytes 0x80 to 0xC1 and 0xF5 upwards match no branch and are refused: continuation
        // bytes, leads of overlong two-byte forms, and leads beyond the Unicode range.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) lo = 0xA0;  // no overlong forms
            if (b == 0xED) hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; this test also keeps bytes[i + k]
        // in bounds.
        if (n - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            // Only the second byte has a narrowed range. E0 80 80 fails because 0x80 lies below
            // 0xA0, ED A0 80 because 0xA0 lies above 0x9F.
            const unsigned min = k == 1 ? lo : 0x80u;
            const unsigned max = k == 1 ? hi : 0xBFu;
            if (c < min || c > max) return false;
        }
        i += len;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            // The top two bits go into the first byte, the low six into the second: 0xE4 becomes
            // 0xC3 0xA4.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

DataTable ParseDataTable(std::string_view bytes, bool truncated) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

    // First find the lines of the table (raw bytes: CR, LF and TAB are single bytes
    // in UTF-8 and in Latin-1 alike), then decide the encoding on exactly them.
    std::vector<std::string_view> raw;
    std::size_t pos = 0;
    bool endedByEmptyLine = false;
    while (pos < bytes.size()) {
        std::size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        if (end == pos) {
            endedByEmptyLine = true;
            break;
        }
        if (end == bytes.size() && truncated) {
            // The line may go on in the part that was not read.
            return {DataTableStatus::TooLarge, {}};
        }
        // The header and the rows.
        if (raw.size() > kMaxDataTableRows) return {DataTableStatus::TooLarge, {}};
        // The row test runs before the push, so raw can reach kMaxDataTableRows + 1 entries, the
        // extra one being the header.
        raw.push_back(bytes.substr(pos, end - pos));
        // CR LF must be consumed as one break; otherwise the LF would look like an empty line and
        // end the table after its header.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            pos = end + 2;
        else
            pos = end < bytes.size() ? end + 1 : end;
    }
    // Catches a cut that falls exactly behind a line break: the last line is whole, but more rows
    // may follow.
    if (!endedByEmptyLine && truncated) return {DataTableStatus::TooLarge, {}};

    // One encoding holds for the whole table: a single line with a lone 0xE4 makes every line read
    // as Latin-1, even those that are valid UTF-8.
    bool utf8 = true;
    for (const std::string_view line : raw) {
        if (!IsValidUtf8(line)) {
            utf8 = false;
            break;
        }
    }

    DataTable table;
    table.lines.reserve(raw.size());
    for (const std::string_view line : raw) {
        const auto fields = SplitFields(line);
        std::array<std::string, 3> row;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string field = PointField(fields[i]);
            row[i] = utf8 ? field : Latin1ToUtf8(field);
        }
        table.lines.push_back(std::move(row));
    }
    table.status = table.lines.size() >= kMinDataTableLines ? DataTableStatus::Ok : DataTableStatus::TooFewLines;
    return table;
}

std::string DataTableTooLargeMessage() {
    return "Die Datei ist zu groß: eine Datentabelle darf höchstens " +
           std::to_string(kMaxDataTableBytes / (1024u * 1024u)) + " MB groß sein und höchstens " +
           std::to_string(kMaxDataTableRows) + " Messwerte haben.";
}

std::string WorkbookNotOpenedMessage(std::string_view folder, std::string_view fileName) {
    std::string text = kMsgExcelNichtGestartet;
    text += "\n\nDie Arbeitsmappe ist gespeichert, aber kein Programm hat sie geöffnet.\nOrdner: ";
    text += folder;
    text += "\nDatei: ";
    text += fileName;
    return text;
}

std::string WorkbookFolderMessage(std::string_view folder) {
    std::string text = "In diesen Ordner kann die Arbeitsmappe nicht geschrieben werden:\n";
    text += folder;
    return text;
}

std::string WorkbookNotWrittenMessage(std::string_view folder) {
    std::string text = kMsgDateispeichern;
    text += "\n\nDie Arbeitsmappe konnte nicht gespeichert werden im Ordner\n";
    text += folder;
    return text;
}

}  // namespace motra::core
