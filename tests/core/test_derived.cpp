// The derived tables, worked out by hand from small measurement tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/derived.h"

using namespace motra::core;

namespace {

// One measured row as cell texts; an empty string stands for a cell without a measurement.
struct Mess {
    std::string t, x, y;
};

TextTable Messtabelle(const std::string& yHeader, const std::vector<Mess>& rows) {
    // Row 0 is the header, so measurement i lands in row i + 1 and the derived tables' row numbers
    // match these.
    TextTable t(3, static_cast<int>(rows.size()) + 1);
    t.Set(0, 0, "Zeit /s");
    t.Set(1, 0, "X1");
    t.Set(2, 0, yHeader);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        t.Set(0, r, rows[i].t);
        t.Set(1, r, rows[i].x);
        t.Set(2, r, rows[i].y);
    }
    return t;
}

using Zeilen = std::vector<std::vector<std::string>>;

// The table's rows from row 1 on, each as its five cells.
Zeilen Inhalt(const TextTable& t) {
    // Starting at row 1 leaves the headers out; they have a test of their own.
    Zeilen out;
    for (int r = 1; r < t.Rows(); ++r) {
        std::vector<std::string> z;
        for (int c = 0; c < t.Cols(); ++c) z.push_back(t.Cell(c, r));
        out.push_back(z);
    }
    return out;
}

std::vector<std::string> Kopf(const TextTable& t) {
    std::vector<std::string> z;
    for (int c = 0; c < t.Cols(); ++c) z.push_back(t.Cell(c, 0));
    return z;
}

// A row that was never filled. Velocity row 1 always expects it here, as it has no row before it
// to take a difference from.
const std::vector<std::string> kLeer{"", "", "", "", ""};

}  // namespace

TEST(Derived, WorkedExampleWithAGapRow) {
    // The s column is the straight distance from the first filled point, not the path length: row
    // 4 is (0.4, -0.1) away from (0.1, 0.2), which gives the root of 0.17 = 0.41231. Velocities
    // multiply by the frame rate and divide by the row step; the time texts serve only for
    // intervals and mid-times.
    const auto d = Tabellenfuellen(
        Messtabelle("Y1 /m", {{"0", "0.1", "0.2"}, {"0.04", "0.2", "0.3"}, {"", "", ""}, {"0.12", "0.5", "0.1"}}), 25,
        Einheit::Meter);
    EXPECT_EQ(d.fehler, Berechnungsfehler::Keiner);
    EXPECT_EQ(d.pos.Rows(), 5);
    EXPECT_EQ(d.vel.Rows(), 5);
    // One row fewer than the velocities, because an acceleration needs two of them and is stored
    // one row above the later one.
    EXPECT_EQ(d.acc.Rows(), 4);
    EXPECT_EQ(Inhalt(d.pos), (Zeilen{{"1", "0", "0.1", "0.2", "0"},
                                     {"2", "0.04", "0.2", "0.3", "0.14142"},
                                     {"3", "", "", "", ""},
                                     {"4", "0.12", "0.5", "0.1", "0.41231"}}));
    // Across the empty row the step is 2 rows: vx = 25 * 0.3 / 2.
    EXPECT_EQ(Inhalt(d.vel), (Zeilen{kLeer,
                                     {"0-0.04", "3.53553", "2.5", "2.5", "0.02"},
                                     kLeer,
                                     {"0.04-0.12", "4.50694", "3.75", "-2.5", "0.08"}}));
    // ax = (3.75 - 2.5) / 0.06, ay = (-2.5 - 2.5) / 0.06, in row 4 - 1.
    EXPECT_EQ(Inhalt(d.acc), (Zeilen{kLeer, kLeer, {"0.02-0.08", "85.89803", "20.83333", "-83.33333", "0.05"}}));
}

TEST(Derived, HeadersInMetresAndPixels) {
    TextTable p(5, 1), v(5, 1), a(5, 1);
    KopfPosition(p, Einheit::Meter);
    KopfGeschwindigkeit(v, Einheit::Meter);
    KopfBeschleunigung(a, Einheit::Meter);
    EXPECT_EQ(Kopf(p), (std::vector<std::string>{"Bildnr.", "t /s", "x /m", "y /m", "s /m"}));
    EXPECT_EQ(Kopf(v), (std::vector<std::string>{"Zeitintervall /s", "v / (m/s)", "vx /(m/s)", "vy /(m/s)", "t Mitte/ s"}));
    EXPECT_EQ(Kopf(a), (std::vector<std::string>{"Zeitintervall/ s", "a /(m/s\u00B2)", "ax /(m/s\u00B2)",
                                                 "ay /(m/s\u00B2)", "t Mitte /s"}));
    // The same tables are headed again, so the second call must replace the texts of the first
    // completely.
    KopfPosition(p, Einheit::Pixel);
    KopfGeschwindigkeit(v, Einheit::Pixel);
    KopfBeschleunigung(a, Einheit::Pixel);
    // The x header matters beyond display: PositionstabelleInPixeln recognises pixels by exactly
    // "x /Pixel", so a changed spelling here would change the diagram titles.
    EXPECT_EQ(Kopf(p), (std::vector<std::string>{"Bildnr.", "t /s", "x /Pixel", "y /Pixel", "s /Pixel"}));
    EXPECT_EQ(Kopf(v), (std::vector<std::string>{"Zeitintervall /s", "v / (Pixel/s)", "vx /(Pixel/s)",
                                                 "vy /(Pixel/s)", "t Mitte/ s"}));
    EXPECT_EQ(Kopf(a), (std::vector<std::string>{"Zeitintervall/ s", "a /(Pixel/s\u00B2)", "ax /(Pixel/s\u00B2)",
                                                 "ay /(Pixel/s\u00B2)", "t Mitte /s"}));
}

// "Pixel" counts even as part of a longer word, but upper and lower case matter, and a header
// without it means metres. XyInPixeln is stricter and takes just two exact headers.
TEST(Derived, UnitFromTheMeasurementHeader) {
    const std::pair<const char*, Einheit> faelle[] = {
        {"Y1 /Pixel", Einheit::Pixel}, {"y/(Pixel)", Einheit::Pixel}, {"Pixelzahl", Einheit::Pixel},
        {"Y1 /m", Einheit::Meter},     {"", Einheit::Meter},          {"y/(pixel)", Einheit::Meter},
    };
    for (const auto& [kopf, einheit] : faelle) EXPECT_EQ(EinheitAusKopf(kopf), einheit) << kopf;
}

TEST(Derived, LeadingEmptyRowAndAStartPointAtTheOrigin) {
    const auto d = Tabellenfuellen(
        Messtabelle("Y1 /Pixel", {{"", "", ""}, {"0.04", "0", "0"}, {"0.08", "3", "4"}, {"0.12", "6", "8"}}), 25,
        Einheit::Pixel);
    EXPECT_EQ(d.fehler, Berechnungsfehler::Keiner);
    // The start point (0, 0) must count as filled, although its values equal what an empty cell
    // reads as. Distances then run from row 2: (3, 4) gives 5.
    EXPECT_EQ(Inhalt(d.pos), (Zeilen{{"1", "", "", "", ""},
                                     {"2", "0.04", "0", "0", "0"},
                                     {"3", "0.08", "3", "4", "5"},
                                     {"4", "0.12", "6", "8", "10"}}));
    // The first filled row has no row before it: no velocity there.
    EXPECT_EQ(Inhalt(d.vel), (Zeilen{kLeer, kLeer, {"0.04-0.08", "125", "75", "100", "0.06"},
                                     {"0.08-0.12", "125", "75", "100", "0.1"}}));
    EXPECT_EQ(Inhalt(d.acc), (Zeilen{kLeer, kLeer, {"0.06-0.1", "0", "0", "0", "0.08"}}));
}

// Separates the two sources of time. Velocities use the frame rate, so the first is 16 * 1 = 16,
// where dividing by the text 0.063 would give 15.87302. Accelerations use the mid-times as rounded
// to three decimals in the velocity table.
TEST(Derived, FrameRate16ReadsTheRoundedTimesBack) {
    // Times as the analysis writes them at 16 frames/s: 1/16 = 0.0625 is "0.063".
    const auto d = Tabellenfuellen(
        Messtabelle("Y1 /Pixel", {{"0", "0", "0"}, {"0.063", "1", "0"}, {"0.125", "3", "0"}, {"0.188", "6", "0"}}),
        16, Einheit::Pixel);
    EXPECT_EQ(d.fehler, Berechnungsfehler::Keiner);
    // Mid-times from the texts: 0.0315 -> 0.032, 0.094, 0.1565 -> 0.157.
    EXPECT_EQ(Inhalt(d.vel), (Zeilen{kLeer,
                                     {"0-0.063", "16", "16", "0", "0.032"},
                                     {"0.063-0.125", "32", "32", "0", "0.094"},
                                     {"0.125-0.188", "48", "48", "0", "0.157"}}));
    // Accelerations divide by the rounded mid-times: 16 / 0.062 and 16 / 0.063.
    EXPECT_EQ(Inhalt(d.acc), (Zeilen{kLeer,
                                     {"0.032-0.094", "258.06452", "258.06452", "0", "0.063"},
                                     {"0.094-0.157", "253.96825", "253.96825", "0", "0.126"}}));
}

// Each coordinate looks back to its own last filled row. In row 3 vx is 25 * (3 - 2) = 25 over one
// row, while vy is 25 * (3 - 1) / 2 = 25 over two.
TEST(Derived, AGapInOneColumnOnly) {
    // y is missing in row 2: vy of row 3 spans two rows, v of row 2 reads the empty vy as 0.
    const auto d = Tabellenfuellen(Messtabelle("Y1 /m", {{"0", "1", "1"}, {"0.04", "2", ""}, {"0.08", "3", "3"}}), 25,
                                   Einheit::Meter);
    EXPECT_EQ(d.fehler, Berechnungsfehler::Keiner);
    EXPECT_EQ(Inhalt(d.vel),
              (Zeilen{kLeer, {"0-0.04", "25", "25", "", "0.02"}, {"0.04-0.08", "35.35534", "25", "25", "0.06"}}));
    // Three rows: a single acceleration row, row 2; no ay, as vy row 2 is empty.
    EXPECT_EQ(Inhalt(d.acc), (Zeilen{kLeer, {"0.02-0.06", "0", "0", "", "0.04"}}));
}

// Too few points for any difference is not an error: the tables just stay empty, and the single
// point has distance 0 from itself.
TEST(Derived, OnlyTheFirstRowFilled) {
    const auto d = Tabellenfuellen(Messtabelle("Y1 /m", {{"0", "0.5", "0.5"}, {"", "", ""}, {"", "", ""}}), 25,
                                   Einheit::Meter);
    EXPECT_EQ(d.fehler, Berechnungsfehler::Keiner);
    EXPECT_EQ(d.pos.Cell(4, 1), "0");
    EXPECT_EQ(Inhalt(d.vel), (Zeilen{kLeer, kLeer, kLeer}));
    EXPECT_EQ(Inhalt(d.acc), (Zeilen{kLeer, kLeer}));
}

TEST(Derived, EqualMidTimesFailAndKeepWhatWasWritten) {
    // Velocity rows 3 and 4 both have the mid-time 0.06.
    const auto d = Tabellenfuellen(
        Messtabelle("Y1 /m", {{"0", "0", "0"}, {"0.04", "1", "0"}, {"0.08", "2", "0"}, {"0.04", "3", "0"}}), 25,
        Einheit::Meter);
    // The velocity table is complete at this point; what fails is (25 - 25) / (0.06 - 0.06) for
    // the acceleration, and it is reported under this same error value.
    EXPECT_EQ(d.fehler, Berechnungsfehler::Geschwindigkeit);
    EXPECT_STREQ(Fehlermeldung(d.fehler), "Fehler bei der Geschwindigkeitsberechung !");
    EXPECT_EQ(Inhalt(d.vel), (Zeilen{kLeer,
                                     {"0-0.04", "25", "25", "0", "0.02"},
                                     {"0.04-0.08", "25", "25", "0", "0.06"},
                                     {"0.08-0.04", "25", "25", "0", "0.06"}}));
    // ax, interval and mid-time for the pair before; no ay and no a at all.
    EXPECT_EQ(Inhalt(d.acc), (Zeilen{kLeer, {"0.02-0.06", "", "0", "", "0.04"}, kLeer}));
}

TEST(Derived, ResultsThatAreNotFiniteFailWithoutWritingThem) {
    // The distance overflows: the s message, and the filling ends there.
    auto d = Tabellenfuellen(Messtabelle("Y1 /m", {{"0", "-1e308", "0"}, {"0.04", "1e308", "0"}, {"0.08", "0", "0"}}),
                             25, Einheit::Meter);
    // The x difference is 2e308, beyond the largest double of about 1.8e308.
    EXPECT_EQ(d.fehler, Berechnungsfehler::Weg);
    EXPECT_STREQ(Fehlermeldung(d.fehler), "Fehler bei der Berechung der s-Werte !");
    EXPECT_EQ(d.pos.Cell(4, 1), "0");
    EXPECT_EQ(d.pos.Cell(4, 2), "");
    EXPECT_EQ(d.pos.Cell(2, 3), "0");  // the copy was done before
    // Velocities come after the distances, so a failure in the s column leaves that table without
    // a single value.
    EXPECT_EQ(Inhalt(d.vel), (Zeilen{kLeer, kLeer, kLeer}));

    // The velocity overflows: 999 * 1e306.
    d = Tabellenfuellen(Messtabelle("Y1 /m", {{"0", "0", "0"}, {"0.04", "1e306", "0"}, {"0.08", "0", "0"}}), 999,
                        Einheit::Meter);
    // Reaching this error means the s column succeeded, although 1e306 squared does not fit a
    // double. The distance must therefore not be formed by plain squaring in double.
    EXPECT_EQ(d.fehler, Berechnungsfehler::Geschwindigkeit);
    // Headers are searched too; no text in the three tables may contain a printed infinity or NaN.
    for (const TextTable* t : {&d.pos, &d.vel, &d.acc})
        for (int r = 0; r < t->Rows(); ++r)
            for (int c = 0; c < t->Cols(); ++c) {
                EXPECT_EQ(t->Cell(c, r).find("inf"), std::string::npos);
                EXPECT_EQ(t->Cell(c, r).find("nan"), std::string::npos);
            }
    EXPECT_EQ(d.vel.Cell(2, 2), "");
}

// Unreadable text differs from an empty cell: it counts as filled with the value 0, so it leaves
// no gap. Here vx of row 2 is 25 * (2 - 0) = 50 over a single row.
TEST(Derived, TextsThatAreNoNumbersReadAsZero) {
    const auto d = Tabellenfuellen(Messtabelle("Y1 /m", {{"0", "abc", "1"}, {"0.04", "2", "x"}, {"0.08", "4", "1"}}),
                                   25, Einheit::Meter);
    EXPECT_EQ(d.fehler, Berechnungsfehler::Keiner);
    EXPECT_EQ(d.pos.Cell(4, 2), "2.23607");  // (2, 0) from (0, 1)
    EXPECT_EQ(d.vel.Cell(2, 2), "50");
}

// The arguments are the row count and the row height. The acceleration grid is reckoned with one
// row less, as its table has one less.
TEST(Derived, GridHeights) {
    const Tabellenhoehen h = TabellenhoehenFuer(5, 24);
    EXPECT_EQ(h.pos, 24 * 5 + 21);
    EXPECT_EQ(h.vel, 24 * 5 + 18);
    EXPECT_EQ(h.acc, 24 * 4 + 42);
    EXPECT_EQ(h.velZeile1, 12);
    // Half the row height in whole numbers: 25 / 2 is cut to 12.
    EXPECT_EQ(TabellenhoehenFuer(4, 25).velZeile1, 12);
}
