/*
 * Builds the position, velocity and acceleration tables in one pass of dependent steps, driven by
 * Tabellenfuellen. The measurement is copied into the position table and given distances;
 * velocities are then differences of position rows, and accelerations differences of velocity
 * rows. Each step reads cells the step before has written, so the order cannot change. The first
 * failing step sets the error and returns the tables as far as they were filled.
 */
#include "core/derived.h"

#include <cmath>

#include "core/numbertext.h"

namespace motra::core {

namespace {

bool Endlich(double v) { return std::isfinite(v); }

// One velocity component over the rows: for each row i >= 2 whose cell in `posCol` is
// filled, the nearest filled row p before it; v = F * (x_i - x_p) / (i - p).
// Writes column `velCol`; with `mitZeiten` also the interval and the mid-time.
bool Geschwindigkeit(const TextTable& pos, TextTable& vel, int posCol, int velCol, int bildrate,
                     bool mitZeiten) {
    const int n = pos.Rows();
    // Row 0 is the header and row 1 has no row before it, so the first velocity can stand in row
    // 2.
    for (int i = 2; i < n; ++i) {
        if (!pos.Filled(posCol, i)) continue;
        // Steps back over gaps but stops at row 1, so the header is never taken as a position.
        // With rows 2 and 4 filled, row 3 empty and 25 frames per second, row 4 gets 25 * (x4 -
        // x2) / 2.
        int p = i - 1;
        while (!pos.Filled(posCol, p) && p > 1) --p;
        if (!pos.Filled(posCol, p)) continue;
        const double teiler = static_cast<double>(i - p);
        const double v = bildrate * (pos.Value(posCol, i) - pos.Value(posCol, p)) / teiler;
        if (teiler == 0.0 || !Endlich(v)) return false;
        vel.Set(velCol, i, ZahlText(v, 5));
        // Set for the x pass alone, so columns 0 and 4 follow the rows with a filled x. Times 0.04
        // and 0.08 give the interval "0.04-0.08" and the mid-time 0.06.
        if (mitZeiten) {
            vel.Set(0, i, pos.Cell(1, p) + "-" + pos.Cell(1, i));
            const double mitte = (pos.Value(1, p) + pos.Value(1, i)) / 2.0;
            vel.Set(4, i, Endlich(mitte) ? ZahlText(mitte, 3) : std::string());
        }
    }
    return true;
}

// One acceleration component between velocity rows p and i, written into row i - 1.
bool Beschleunigung(const TextTable& vel, TextTable& acc, int velCol, int accCol, bool mitZeiten) {
    const int n = vel.Rows();
    // Velocities start in row 2, so row 3 is the first with a predecessor and the search below
    // stops at 2.
    for (int i = 3; i < n; ++i) {
        if (!vel.Filled(velCol, i)) continue;
        int p = i - 1;
        while (!vel.Filled(velCol, p) && p > 2) --p;
        if (!vel.Filled(velCol, p)) continue;
        const double tp = vel.Value(4, p);
        const double ti = vel.Value(4, i);
        // Mid-times are read back as written, with 3 decimals, so two that round to the same text
        // give 0 here and end the step. Velocities 3 and 5 at 0.06 and 0.1 give 2 / 0.04 = 50.
        const double teiler = ti - tp;
        if (teiler == 0.0 || !Endlich(teiler)) return false;
        const double a = (vel.Value(velCol, i) - vel.Value(velCol, p)) / teiler;
        if (!Endlich(a)) return false;
        // One row up, because the acceleration table is one row shorter: the last i, n - 1, lands
        // in its last row, n - 2.
        acc.Set(accCol, i - 1, ZahlText(a, 5));
        if (mitZeiten) {
            acc.Set(4, i - 1, ZahlText((tp + ti) / 2.0, 3));
            acc.Set(0, i - 1, ZahlText(tp, 3) + "-" + ZahlText(ti, 3));
        }
    }
    return true;
}

// sqrt(a^2 + b^2) of two cells, or "" when the first is empty; not guarded, but a
// result that is not finite leaves the cell empty rather than writing "inf".
void Betrag(TextTable& t, int first, int last) {
    for (int r = first; r <= last; ++r) {
        if (!t.Filled(2, r)) {
            t.Set(1, r, std::string());
            continue;
        }
        const double b = std::hypot(t.Value(2, r), t.Value(3, r));
        t.Set(1, r, Endlich(b) ? ZahlText(b, 5) : std::string());
    }
}

}  // namespace

Einheit EinheitAusKopf(const std::string& yHeader) {
    return yHeader.find("Pixel") != std::string::npos ? Einheit::Pixel : Einheit::Meter;
}

const char* Fehlermeldung(Berechnungsfehler f) {
    switch (f) {
        case Berechnungsfehler::Weg: return kMsgWegFehler;
        case Berechnungsfehler::Geschwindigkeit: return kMsgGeschwFehler;
        case Berechnungsfehler::Keiner: break;
    }
    return "";
}

void KopfPosition(TextTable& t, Einheit e) {
    const bool px = e == Einheit::Pixel;
    t.Set(0, 0, "Bildnr.");
    t.Set(1, 0, "t /s");
    // PositionstabelleInPixeln compares this cell with the same constant to choose the diagram
    // titles.
    t.Set(2, 0, px ? kKopfXPixel : kKopfXMeter);
    t.Set(3, 0, px ? kKopfYPixel : kKopfYMeter);
    t.Set(4, 0, px ? "s /Pixel" : "s /m");
}

void KopfGeschwindigkeit(TextTable& t, Einheit e) {
    const bool px = e == Einheit::Pixel;
    t.Set(0, 0, "Zeitintervall /s");
    t.Set(1, 0, px ? "v / (Pixel/s)" : "v / (m/s)");
    t.Set(2, 0, px ? "vx /(Pixel/s)" : "vx /(m/s)");
    t.Set(3, 0, px ? "vy /(Pixel/s)" : "vy /(m/s)");
    t.Set(4, 0, "t Mitte/ s");
}

void KopfBeschleunigung(TextTable& t, Einheit e) {
    const bool px = e == Einheit::Pixel;
    t.Set(0, 0, "Zeitintervall/ s");
    t.Set(1, 0, px ? "a /(Pixel/s\u00B2)" : "a /(m/s\u00B2)");
    t.Set(2, 0, px ? "ax /(Pixel/s\u00B2)" : "ax /(m/s\u00B2)");
    t.Set(3, 0, px ? "ay /(Pixel/s\u00B2)" : "ay /(m/s\u00B2)");
    t.Set(4, 0, "t Mitte /s");
}

Tabellenhoehen TabellenhoehenFuer(int rows, int h) {
    // Ten rows of height 24 give 261, 258 and 258, with a spacer of 12. The half-height spacer is
    // what shifts the velocity rows against the position rows.
    return {h * rows + 21, h * rows + 18, h * (rows - 1) + 42, h / 2};
}

AbgeleiteteTabellen Tabellenfuellen(const TextTable& mess, int bildrate, Einheit einheit) {
    const int n = mess.Rows();
    AbgeleiteteTabellen out;
    out.pos = TextTable(5, n);
    out.vel = TextTable(5, n);
    // At least one row, so the header has a place even when the measurement table holds no more
    // than its own.
    out.acc = TextTable(5, n - 1 < 1 ? 1 : n - 1);
    TextTable& pos = out.pos;
    TextTable& vel = out.vel;
    TextTable& acc = out.acc;
    KopfPosition(pos, einheit);
    KopfGeschwindigkeit(vel, einheit);
    KopfBeschleunigung(acc, einheit);

    // Copy, shortened.
    for (int r = 1; r < n; ++r) {
        pos.Set(0, r, std::to_string(r));
        // Columns move one to the right, since column 0 now holds the row number: t, x and y land
        // in 1, 2 and 3.
        for (int c = 0; c < 3; ++c) {
            const std::string& s = mess.Cell(c, r);
            if (!s.empty()) pos.Set(c + 1, r, Nullenweg(s));
        }
    }

    // Distance from the start point: the first row with a filled x.
    bool startGesetzt = false;
    double rx = 0.0;
    double ry = 0.0;
    for (int r = 1; r < n; ++r) {
        if (!pos.Filled(2, r)) {
            pos.Set(4, r, std::string());
            continue;
        }
        // The start point itself gets the distance 0. From a start at (1, 2), a row at (4, 6) gets
        // 5.
        if (!startGesetzt) {
            rx = pos.Value(2, r);
            ry = pos.Value(3, r);
            startGesetzt = true;
        }
        const double s = std::hypot(pos.Value(2, r) - rx, pos.Value(3, r) - ry);
        if (!Endlich(s)) {
            out.fehler = Berechnungsfehler::Weg;
            return out;
        }
        pos.Set(4, r, ZahlText(s, 5));
    }

    // The x pass runs first and supplies the mid-times in column 4 that both acceleration passes
    // divide by. If it fails, the y pass is skipped.
    if (!Geschwindigkeit(pos, vel, 2, 2, bildrate, true) ||
        !Geschwindigkeit(pos, vel, 3, 3, bildrate, false)) {
        out.fehler = Berechnungsfehler::Geschwindigkeit;
        return out;
    }
    // Needs both components, so it follows the two passes.
    Betrag(vel, 2, n - 1);

    // A failure here is reported under the velocity error, though the velocity table is complete
    // by now.
    if (!Beschleunigung(vel, acc, 2, 2, true) || !Beschleunigung(vel, acc, 3, 3, false)) {
        out.fehler = Berechnungsfehler::Geschwindigkeit;
        return out;
    }
    Betrag(acc, 2, n - 2);
    return out;
}

}  // namespace motra::core
