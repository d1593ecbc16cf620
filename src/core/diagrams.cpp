/*
 * Turns the filled cells of the derived tables into point lists, and works out the titles, axis
 * ranges and trend line that go with them. Two constant rule tables say which table, first row and
 * columns a diagram reads; RegelFuer picks the rule and Diagrammpunkte or Phasenpunkte applies it.
 * No state is kept here; the axis functions change just the Achsenskala they are given.
 */
#include "core/diagrams.h"

#include <cstdlib>

#include "core/derived.h"

namespace motra::core {

namespace {

using Q = Quelltabelle;

// RegelFuer uses the enum value as the index, so the entries must keep the order of Zeitdiagramm.
const Zeitdiagrammregel kZeitRegeln[] = {
    // st
    {Q::Position, 1, 4, 1, 4, "s / Pixel", "s / m", "t / s", false},
    // xt
    {Q::Position, 1, 2, 1, 2, "x / Pixel", "x / m", "t / s", false},
    // yt
    {Q::Position, 1, 3, 1, 3, "y / Pixel", "y / m", "t / s", false},
    // vt, vxt, vyt: plotted where the mid-time is filled
    {Q::Geschwindigkeit, 2, 4, 4, 1, "v /(Pixel/s)", "v /(m/s)", "t / s", true},
    {Q::Geschwindigkeit, 2, 4, 4, 2, "v_x / (Pixel/s)", "v_x / (m/s)", "t / s", true},
    {Q::Geschwindigkeit, 2, 4, 4, 3, "v_y /(Pixel/s)", "v_y /(m/s)", "t /(s)", true},
    // at, axt, ayt: plotted where the value is filled
    {Q::Beschleunigung, 2, 1, 4, 1, "a /(Pixel/s^2)", "a /(m/s^2)", "t / s", true},
    {Q::Beschleunigung, 2, 2, 4, 2, "a_x /(Pixel/s^2)", "a_x /(m/s^2)", "t / s", true},
    {Q::Beschleunigung, 2, 3, 4, 3, "a_y /(Pixel/s^2)", "a_y /(m/s^2)", "t / s", true},
};

// Indexed by Phasendiagramm in the same way, but with the metre titles before the pixel ones, the
// reverse of the table above. The last number is the row offset: position row r is paired with
// velocity row r + 1, whose interval ends there, while acceleration row r already lies between
// velocity rows r and r + 1.
const Phasenregel kPhasenRegeln[] = {
    {"v_x /(m/s)", "v_x /(Pixel/s)", "x / m", "x / Pixel", 1, Q::Position, 2, Q::Geschwindigkeit, 2, 1},
    {"v_y /(m/s)", "v_y /(Pixel/s)", "y / m", "y / Pixel", 1, Q::Position, 3, Q::Geschwindigkeit, 3, 1},
    {"a /(m/s^2)", "a /(Pixel/s^2)", "v /(m/s)", "v /(Pixel/s)", 2, Q::Geschwindigkeit, 1, Q::Beschleunigung, 1, 0},
    {"a_x /(m/s^2)", "a_x /(Pixel/s^2)", "v_x /(m/s)", "v_x /(Pixel/s)", 2, Q::Geschwindigkeit, 2, Q::Beschleunigung, 2,
     0},
    {"a_y /(m/s^2)", "a_y /(Pixel/s^2)", "v_y /(m/s)", "v_y /(Pixel/s)", 2, Q::Geschwindigkeit, 3, Q::Beschleunigung, 3,
     0},
};

}  // namespace

const Zeitdiagrammregel& RegelFuer(Zeitdiagramm d) { return kZeitRegeln[static_cast<int>(d)]; }
const Phasenregel& RegelFuer(Phasendiagramm d) { return kPhasenRegeln[static_cast<int>(d)]; }

std::vector<XY> Diagrammpunkte(const TextTable& t, int ersteZeile, int testSpalte, int xSpalte, int ySpalte) {
    std::vector<XY> out;
    for (int r = ersteZeile; r < t.Rows(); ++r) {
        if (t.Filled(testSpalte, r)) out.push_back({t.Value(xSpalte, r), t.Value(ySpalte, r)});
    }
    return out;
}

std::vector<XY> Diagrammpunkte(const TextTable& t, const Zeitdiagrammregel& r) {
    return Diagrammpunkte(t, r.ersteZeile, r.testSpalte, r.xSpalte, r.ySpalte);
}

std::vector<XY> XyPunkte(const TextTable& pos) { return Diagrammpunkte(pos, 1, 2, 2, 3); }

bool XyInPixeln(const std::string& yHeader) { return yHeader == "y/(Pixel)" || yHeader == kKopfY1Pixel; }

Achsentitel XyAchsentitel(const std::string& yHeader) {
    if (XyInPixeln(yHeader)) return {kKopfXPixel, kKopfYPixel};
    return {kKopfXMeter, kKopfYMeter};
}

bool PositionstabelleInPixeln(const std::string& xHeader) { return xHeader == kKopfXPixel; }

bool Achsenskala::SetzeMinimum(double v) {
    if (v > maximum) return false;
    minimum = v;
    return true;
}

bool Achsenskala::SetzeMaximum(double v) {
    if (v < minimum) return false;
    maximum = v;
    return true;
}

XyBereich XyFesterBereich(int W, int H, double f, Point n) {
    XyBereich b;
    // For 640 x 480 pixels, f = 0.01 and the origin (100, 400), the left axis runs from -0.81 to
    // 3.99 and the bottom axis from -1 to 5.4.
    b.links = {(n.y - H - 1) * f, (n.y - 1) * f};
    b.unten = {-n.x * f, (W - n.x) * f};
    return b;
}

bool LinkeAchseFestlegen(Achsenskala& a, Bereich1D b) {
    a.automatisch = false;
    // Moving an axis from 10..20 to 0..5 must lower the minimum first, since a maximum of 5 would
    // be refused below 10. The next line is the mirror case: for 30..40 the maximum has to rise
    // first. A refusal leaves the values already set in place.
    if (b.max < a.minimum && !a.SetzeMinimum(b.min)) return false;
    if (b.min > a.maximum && !a.SetzeMaximum(b.max)) return false;
    return a.SetzeMinimum(b.min) && a.SetzeMaximum(b.max);
}

bool UntereAchseFestlegen(Achsenskala& a, Bereich1D b) {
    a.automatisch = false;
    if (b.max < a.minimum && !a.SetzeMinimum(b.min)) return false;
    if (b.min > a.maximum && !a.SetzeMaximum(b.max)) return false;
    // The two tests above leave the current minimum no higher than b.max, so setting the maximum
    // first is accepted.
    return a.SetzeMaximum(b.max) && a.SetzeMinimum(b.min);
}

double Schrittregel(const Achsenskala& a) { return a.maximum - a.minimum < 2.0 ? kKleinesIncrement : 0.0; }

std::vector<int> Trendgewichte(int n) {
    const int h = (n - 1) / 2;
    std::vector<int> w;
    // Strength 5 gives 1, 2, 3, 2, 1. An even strength gives the weights of the odd one below it:
    // 4 yields 1, 2, 1, as 3 does.
    for (int k = -h; k <= h; ++k) w.push_back((n + 1) / 2 - std::abs(k));
    return w;
}

std::vector<XY> Trendlinie(const TextTable& t, int spalte, int n) {
    if (n < 1) n = 1;
    const int h = (n - 1) / 2;
    const std::vector<int> w = Trendgewichte(n);
    std::vector<XY> out;
    // These bounds keep the whole window on rows that can hold values. With 12 rows and n = 5, r
    // runs from 4 to 9 and the windows reach from row 2 to row 11.
    const int last = t.Rows() - (n + 1) / 2;
    int r = (n + 3) / 2;
    do {
        if (t.Filled(4, r)) {
            double summe = 0.0;
            int gewicht = 0;
            for (int k = -h; k <= h; ++k) {
                // An empty cell drops out with its weight, so the mean is taken over what is left:
                // weights 1, 2, 1 over 4, empty, 8 give 12 / 2 = 6.
                if (!t.Filled(spalte, r + k)) continue;
                const int wk = w[static_cast<size_t>(k + h)];
                summe += wk * t.Value(spalte, r + k);
                gewicht += wk;
            }
            if (gewicht != 0) out.push_back({t.Value(4, r), summe / gewicht});
        }
        ++r;
    } while (r <= last);
    return out;
}

std::vector<XY> Phasenpunkte(const TextTable& pos, const TextTable& vel, const TextTable& acc, const Phasenregel& r) {
    // The written return type keeps this a reference; plain deduction would copy the whole table.
    auto tab = [&](Quelltabelle q) -> const TextTable& {
        return q == Q::Position ? pos : q == Q::Geschwindigkeit ? vel : acc;
    };
    const TextTable& tx = tab(r.xTabelle);
    const TextTable& ty = tab(r.yTabelle);
    std::vector<XY> out;
    // The position table sets the limit for all three sources. Row + yVersatz can pass the end of
    // the velocity table, where the cell reads as empty and the pair is dropped.
    for (int row = r.ersteZeile; row < pos.Rows(); ++row) {
        if (tx.Filled(r.xSpalte, row) && ty.Filled(r.ySpalte, row + r.yVersatz))
            out.push_back({tx.Value(r.xSpalte, row), ty.Value(r.ySpalte, row + r.yVersatz)});
    }
    return out;
}

}  // namespace motra::core
