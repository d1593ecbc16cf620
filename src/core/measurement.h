#pragma once
// The measurement table's header rule and the row an automatic analysis writes for one
// frame. Row r of the table belongs to frame S + r - 1 of the analysed range.
#include <array>
#include <string>

namespace motra::core {

struct Point {
    int x = 0;
    int y = 0;
};

// A rectangle of the picture by its edges, in video pixels: a full search covers
// Links <= x < Rechts and Oben <= y < Unten.
struct Bereich {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    bool operator==(const Bereich&) const = default;
};

// The three cell texts of one row: time, x, y.
struct RowTexts {
    std::string t, x, y;
};

// The calibration factor (metres per pixel) of a picture not calibrated: positions are
// in pixels exactly while the factor is this value.
inline constexpr double kUngeeicht = 1.0;

// The coordinate headers of the measurement table, in pixels and once calibrated.
inline constexpr const char* kKopfX1Pixel = "X1 /Pixel";
inline constexpr const char* kKopfY1Pixel = "Y1 /Pixel";
inline constexpr const char* kKopfX1Meter = "X1 /m";
inline constexpr const char* kKopfY1Meter = "Y1 /m";

// Header of the table when an analysis or manual measurement starts: pixels while the
// calibration factor is exactly kUngeeicht (no tolerance: 1.0000000001 already means
// metres).
std::array<std::string, 3> HeaderTexts(double eichfaktor);

// Header after a completed calibration: column 0 is left as it stands, shown here as "".
std::array<std::string, 3> CalibratedHeaderTexts();

// Row of frame p for an object centre (px, py) in picture pixels:
//   t = (p - S) / F with 3 decimals,
//   x = (px - origin.x) * f and y = (origin.y - py) * f with 5 decimals,
// each shortened by Nullenweg. y grows upwards from the origin. A frame rate below 1
// counts as 1 so the time is always finite; a non-finite coordinate gives "".
RowTexts AutoRowTexts(int p, int startFrame, int frameRate, int px, int py, double eichfaktor,
                      Point origin);

// Row that frame p writes: p - S + 1.
int RowForFrame(int p, int startFrame);

// Row count after frame p was written (header included): p - S + 2. Writing an earlier
// frame again therefore cuts off the rows after it.
int RowCountForFrame(int p, int startFrame);

// The evaluation needs three rows under the header (rows left empty for frames without
// the object count): a table of fewer rows, measured or read from a file, is refused
// with kMsgZuWenigMesswerte.
inline constexpr int kMindestzeilen = 4;
constexpr bool GenugMesswerte(int rowCount) { return rowCount >= kMindestzeilen; }
inline constexpr const char* kMsgZuWenigMesswerte = "Es sind noch nicht genug Messwerte erfasst worden.";

// Shown when the player's position lies before the start frame (one line, as it stands).
inline constexpr const char* kMsgZurueckgesprungen =
    "Das Video ist zurückgesprungen!Fehlermelung: Liste überschreitet Maximum.";

}  // namespace motra::core
