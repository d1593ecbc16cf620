#pragma once
// What the evaluation's diagrams plot: the time diagrams, the x-y plot's fixed range,
// the axis step rule, the trend line and the phase-space pairs. All read the derived
// tables as texts (core/derived.h); a cell beyond a table's last row reads as empty.
#include <string>
#include <vector>

#include "core/measurement.h"
#include "core/texttable.h"

namespace motra::core {

struct XY {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const XY&) const = default;
};

enum class Quelltabelle { Position, Geschwindigkeit, Beschleunigung };

// The nine time diagrams, in the order of their buttons.
enum class Zeitdiagramm { st, xt, yt, vt, vxt, vyt, at, axt, ayt };

struct Zeitdiagrammregel {
    Quelltabelle tabelle;
    int ersteZeile;  // rows from here to the last
    int testSpalte;  // a row is plotted when this cell is not empty
    int xSpalte;
    int ySpalte;
    const char* linksPixel;  // left-axis title in pixels
    const char* linksMeter;
    const char* unten;  // bottom-axis title
    bool trendlinie;    // velocity and acceleration: smoothing controls and the trend line;
                        // positions: strength 1 and a plain joining line
};
const Zeitdiagrammregel& RegelFuer(Zeitdiagramm d);

// The points of a diagram from its source table.
std::vector<XY> Diagrammpunkte(const TextTable& t, int ersteZeile, int testSpalte, int xSpalte, int ySpalte);
std::vector<XY> Diagrammpunkte(const TextTable& t, const Zeitdiagrammregel& r);

// The x-y plot's points: (x, y) of every row of the position table with a filled x.
std::vector<XY> XyPunkte(const TextTable& pos);

// x-y titles: pixels only when the measurement table's y header is exactly
// "y/(Pixel)" or "Y1 /Pixel".
bool XyInPixeln(const std::string& yHeader);
struct Achsentitel {
    const char* unten;
    const char* links;
};
// The x-y plot's titles, "x /Pixel" and "y /Pixel" or "x /m" and "y /m", for the
// measurement table's y header (by XyInPixeln).
Achsentitel XyAchsentitel(const std::string& yHeader);

// The titles of the time diagrams and of the phase-space plots: pixels exactly when the
// position table's x header is "x /Pixel". That header follows the unit of the table
// evaluated (the measurement or an opened file), as the export's unit word does, so a
// title never contradicts the data it stands over.
bool PositionstabelleInPixeln(const std::string& xHeader);

// An axis' scale as the chart holds it. A minimum above the maximum, or a maximum
// below the minimum, is refused (false) and changes nothing.
struct Achsenskala {
    bool automatisch = true;
    double minimum = 0.0;
    double maximum = 0.0;
    double increment = 0.0;  // smallest step between labels; 0 = the chart's choice
    [[nodiscard]] bool SetzeMinimum(double v);
    [[nodiscard]] bool SetzeMaximum(double v);
};

struct Bereich1D {
    double min = 0.0;
    double max = 0.0;
};
struct XyBereich {
    Bereich1D links;  // vertical axis
    Bereich1D unten;  // horizontal axis
};

// The whole measured picture of W x H pixels in world units, for the factor f and the
// origin: left (Ny - H - 1) f .. (Ny - 1) f, bottom -Nx f .. (W - Nx) f.
XyBereich XyFesterBereich(int W, int H, double f, Point nullpunkt);

// Fixes the left (vertical) axis to `b` in an order that passes only through valid
// pairs whenever `b` itself is valid; false when the axis refused a step.
[[nodiscard]] bool LinkeAchseFestlegen(Achsenskala& a, Bereich1D b);
// The same for the bottom axis (its maximum is set before its minimum).
[[nodiscard]] bool UntereAchseFestlegen(Achsenskala& a, Bereich1D b);

// The step rule: an axis spanning less than 2.0 gets the increment 2e-6, else 0.
double Schrittregel(const Achsenskala& a);
inline constexpr double kKleinesIncrement = 0.000002;

// The trend line's button says what a click does: its caption is the state it ends.
inline constexpr const char* kTrendlinieAus = "Trendlinie aus";  // the line is shown
inline constexpr const char* kTrendlinieAn = "Trendlinie an";    // the line is hidden

// Triangular weights of the trend line for the strength n: w(k) = (n + 1) div 2 - |k|,
// -h <= k <= h with h = (n - 1) div 2.
std::vector<int> Trendgewichte(int n);

// The trend line of column `spalte` of a velocity or acceleration table (mid-times in
// column 4) for the strength n: rows (n + 3) div 2 to Rows - (n + 1) div 2, the first
// of them taken even when the range is empty; a row with an empty mid-time, or whose
// window holds no filled value, gives no point.
std::vector<XY> Trendlinie(const TextTable& t, int spalte, int n);

// The phase-space plots.
enum class Phasendiagramm { xvx, yvy, va, vxax, vyay };
struct Phasenregel {
    const char* linksMeter;
    const char* linksPixel;
    const char* untenMeter;
    const char* untenPixel;
    int ersteZeile;  // rows r from here to Tabelle1's last row
    Quelltabelle xTabelle;
    int xSpalte;  // x from row r
    Quelltabelle yTabelle;
    int ySpalte;  // y from row r + yVersatz
    int yVersatz;
};
const Phasenregel& RegelFuer(Phasendiagramm d);
std::vector<XY> Phasenpunkte(const TextTable& pos, const TextTable& vel, const TextTable& acc, const Phasenregel& r);

}  // namespace motra::core
