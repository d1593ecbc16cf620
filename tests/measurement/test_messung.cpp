// The shared measurement's calibration: one operation that is begun, then committed or
// rolled back, as both the main window and the manual panel use it.
#include "measurement/messung.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using motra::Eichart;
using motra::Messung;
using motra::core::Point;

// A pixel table: the header, a row at (100, 50), a frame without the object, a row at (30, 200).
void Pixeltabelle(Messung& m) {
    m.tabelle1.SetRowCount(4);
    const char* zellen[4][3] = {
        {"Zeit /s", "X1 /Pixel", "Y1 /Pixel"}, {"0", "100", "50"}, {"0.04", "", ""}, {"0.08", "30", "200"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) m.tabelle1.SetCell(c, r, QString::fromUtf8(zellen[r][c]));
}

QStringList Zellen(const Messung& m) {
    QStringList out;
    for (int r = 0; r < m.tabelle1.RowCount(); ++r)
        for (int c = 0; c < m.tabelle1.ColCount(); ++c) out << m.tabelle1.Cell(c, r);
    return out;
}

QStringList Erwartet(std::initializer_list<const char*> texte) {
    QStringList out;
    for (const char* t : texte) out << QString::fromUtf8(t);
    return out;
}

struct Stand {
    double faktor, eval, alt;
    Point null, nullAlt;
};

Stand StandVon(const Messung& m) {
    return {m.Eichfaktor, m.EvalEichfaktor, m.Eichfaktoralt, m.Nullpunkt, m.NullpunktAlt};
}

void GleicherStand(const Stand& a, const Stand& b) {
    EXPECT_EQ(a.faktor, b.faktor);
    EXPECT_EQ(a.eval, b.eval);
    EXPECT_EQ(a.alt, b.alt);
    EXPECT_EQ(a.null.x, b.null.x);
    EXPECT_EQ(a.null.y, b.null.y);
    EXPECT_EQ(a.nullAlt.x, b.nullAlt.x);
    EXPECT_EQ(a.nullAlt.y, b.nullAlt.y);
}

TEST(Messung, ACommittedScaleConvertsTheRowsFromTheStateAtItsBeginning) {
    struct Fall {
        const char* name;
        Point neuerNullpunkt;
        bool zeilenUmrechnen;
        std::initializer_list<const char*> zellen;
    } faelle[] = {
        {"origin kept",
         {0, 288},
         true,
         {"Zeit /s", "X1 /m", "Y1 /m", "0", "1", "0.5", "0.04", "", "", "0.08", "0.3", "2"}},
        // x' = (x + 0 - 20) * f, y' = (y + 268 - 288) * f
        {"origin moved",
         {20, 268},
         true,
         {"Zeit /s", "X1 /m", "Y1 /m", "0", "0.8", "0.3", "0.04", "", "", "0.08", "0.1", "1.8"}},
        // The main window leaves a table of one row as it is; the headers read metres all the same.
        {"rows left",
         {0, 288},
         false,
         {"Zeit /s", "X1 /m", "Y1 /m", "0", "100", "50", "0.04", "", "", "0.08", "30", "200"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Messung m;
        m.Nullpunkt = {0, 288};
        Pixeltabelle(m);
        m.Eichungbeginnen(Eichart::Massstab);
        m.Eichfaktor = 0.01;
        m.EvalEichfaktor = 0.01;
        m.Nullpunkt = f.neuerNullpunkt;
        ASSERT_TRUE(m.Eichunguebernehmen(f.zeilenUmrechnen));
        EXPECT_EQ(Zellen(m), Erwartet(f.zellen));
        EXPECT_EQ(m.Eichfaktor, 0.01);
        EXPECT_EQ(m.EvalEichfaktor, 0.01);
        EXPECT_EQ(m.Eichfaktoralt, 1.0);  // the factor the rows were measured with
        EXPECT_EQ(m.Nullpunkt.x, f.neuerNullpunkt.x);
    }
}

TEST(Messung, AFailedConversionLeavesFactorOriginRowsAndHeadersAsTheyWere) {
    Messung m;
    m.Eichfaktor = 0.0;  // what the rows were measured with: nothing divides by it
    m.EvalEichfaktor = 0.5;
    m.Eichfaktoralt = 0.25;
    m.Nullpunkt = {0, 288};
    Pixeltabelle(m);
    const Stand vorher = StandVon(m);
    const QStringList zellen = Zellen(m);
    m.Eichungbeginnen(Eichart::Massstab);
    m.Eichfaktor = 0.01;
    m.EvalEichfaktor = 0.01;
    m.Nullpunkt = {5, 5};
    EXPECT_FALSE(m.Eichunguebernehmen());
    GleicherStand(StandVon(m), vorher);
    EXPECT_EQ(Zellen(m), zellen);
    // The calibration is over: a roll back now changes nothing.
    m.Eichfaktor = 2.0;
    m.Eichungzuruecknehmen();
    EXPECT_EQ(m.Eichfaktor, 2.0);
}

TEST(Messung, ARollBackPutsBackWhatTheCalibrationMayChange) {
    Messung m;
    m.Eichfaktor = 0.02;
    m.EvalEichfaktor = 0.03;
    m.Eichfaktoralt = 0.04;
    m.Nullpunkt = {1, 2};
    m.NullpunktAlt = {3, 4};
    Pixeltabelle(m);
    const Stand vorher = StandVon(m);
    const QStringList zellen = Zellen(m);

    m.Eichungbeginnen(Eichart::Massstab);
    EXPECT_EQ(m.Eichfaktoralt, 0.02);
    m.Eichfaktor = m.EvalEichfaktor = 0.5;
    m.Nullpunkt = {9, 9};
    m.Eichungzuruecknehmen();
    GleicherStand(StandVon(m), vorher);
    EXPECT_EQ(Zellen(m), zellen);

    // An origin move changes the origin alone: a factor set meanwhile (the manual panel's
    // closing resets it) stays.
    m.Eichungbeginnen(Eichart::Nullpunkt);
    EXPECT_EQ(m.NullpunktAlt.x, 1);
    EXPECT_EQ(m.NullpunktAlt.y, 2);
    m.Nullpunkt = {-2000, 0};
    m.Eichfaktor = 1.0;
    m.Eichungzuruecknehmen();
    EXPECT_EQ(m.Nullpunkt.x, 1);
    EXPECT_EQ(m.Nullpunkt.y, 2);
    EXPECT_EQ(m.Eichfaktor, 1.0);
}

TEST(Messung, AnOriginMoveShiftsTheRowsOrLeavesEverything) {
    Messung m;
    m.Nullpunkt = {0, 288};
    Pixeltabelle(m);
    m.Eichungbeginnen(Eichart::Nullpunkt);
    m.Nullpunkt = {10, 278};
    ASSERT_TRUE(m.Eichunguebernehmen());
    // x' = 0 + x - 10, y' = y - 288 + 278; the headers stay.
    EXPECT_EQ(Zellen(m),
              Erwartet({"Zeit /s", "X1 /Pixel", "Y1 /Pixel", "0", "90", "40", "0.04", "", "", "0.08", "20", "190"}));

    Messung null;
    null.Eichfaktor = 0.0;  // every value divides by the factor
    null.Nullpunkt = {0, 288};
    Pixeltabelle(null);
    const QStringList zellen = Zellen(null);
    null.Eichungbeginnen(Eichart::Nullpunkt);
    null.Nullpunkt = {10, 278};
    EXPECT_FALSE(null.Eichunguebernehmen());
    EXPECT_EQ(null.Nullpunkt.x, 0);
    EXPECT_EQ(null.Nullpunkt.y, 288);
    EXPECT_EQ(Zellen(null), zellen);
}

TEST(Messung, AnAbandonedCalibrationKeepsTheStateAsItIsNow) {
    Messung m;
    m.Eichfaktor = 0.02;
    m.Eichungbeginnen(Eichart::Massstab);
    m.Eichfaktor = 1.0;  // the panel closed during a wait and reset it
    m.Eichungaufgeben();
    m.Eichungzuruecknehmen();
    EXPECT_EQ(m.Eichfaktor, 1.0);
    EXPECT_EQ(m.Eichfaktoralt, 0.02);
}

}  // namespace
