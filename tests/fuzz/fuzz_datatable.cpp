// libFuzzer target for the reading of a data table: whatever the bytes, the reader
// must return a line for no more than each line end, give UTF-8 fields without line
// or field breaks, and a table it accepts must come back unchanged through the tab
// export.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbertext.h"
#include "core/tableformat.h"

using namespace motra::core;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckTable(const DataTable& t, std::size_t size) {
    Check(t.lines.size() <= size);  // every line holds a byte at least
    if (t.status == DataTableStatus::TooLarge) Check(t.lines.empty());
    if (t.status == DataTableStatus::Ok) Check(t.lines.size() >= kMinDataTableLines);
    if (t.status == DataTableStatus::TooFewLines) Check(t.lines.size() < kMinDataTableLines);
    for (const auto& line : t.lines) {
        for (const std::string& field : line) {
            Check(IsValidUtf8(field));
            Check(field.find_first_of("\r\n\t") == std::string::npos);
            (void)IsNumberCell(field);
            const double v = ReadNumber(field);
            Check(v == v && v - v == 0.0);  // finite
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DataTable whole = ParseDataTable(bytes, false);
    CheckTable(whole, size);
    // Only a file read in part, or one of more rows than any film fills, can be.
    Check(whole.status != DataTableStatus::TooLarge || size > kMaxDataTableRows);
    CheckTable(ParseDataTable(bytes, true), size);
    if (whole.status != DataTableStatus::Ok) return 0;

    // The rows as number texts, exported and read back, give the same texts.
    std::vector<RowTexts> rows;
    for (std::size_t i = 1; i < whole.lines.size(); ++i) {
        auto text = [](const std::string& f) { return f.empty() ? f : ZahlText(ReadNumber(f), 5); };
        rows.push_back({text(whole.lines[i][0]), text(whole.lines[i][1]), text(whole.lines[i][2])});
    }
    const DataTable back = ParseDataTable(TabTableText("Pixel", rows));
    Check(back.status == DataTableStatus::Ok);
    Check(back.lines.size() == rows.size() + 1);
    Check(back.lines[0][0] == "t/(s)" && back.lines[0][1] == "x/(Pixel)" && back.lines[0][2] == "y/(Pixel)");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Check(back.lines[i + 1][0] == rows[i].t);
        Check(back.lines[i + 1][1] == rows[i].x);
        Check(back.lines[i + 1][2] == rows[i].y);
    }
    (void)CsvTableText("m", rows);
    return 0;
}
