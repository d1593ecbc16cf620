/*
 * Runs a calibration as a transaction on the shared table. The snapshot in vorher_ marks one as
 * running, and accepting or rolling back does nothing without it. Accepting takes the x and y
 * texts out, has core convert them into a separate list and writes that back only if the whole
 * conversion succeeded.
 */
#include "measurement/messung.h"

namespace motra {

void Messung::Eichungbeginnen(Eichart art) {
    // The snapshot is taken before Eichfaktoralt is overwritten, so a rollback brings back its
    // older value too. Beginning again replaces the earlier snapshot.
    vorher_ = Stand{art, Eichfaktor, EvalEichfaktor, Eichfaktoralt, Nullpunkt};
    if (art == Eichart::Massstab) Eichfaktoralt = Eichfaktor;
    if (art == Eichart::Nullpunkt) NullpunktAlt = Nullpunkt;
}

bool Messung::Eichunguebernehmen(bool zeilenUmrechnen) {
    if (!vorher_) return true;
    const Stand vorher = *vorher_;
    if (vorher.art == Eichart::Nullpunkt) {
        const auto neu = core::Nullpunktumrechnen(Koordinaten(), Eichfaktor, NullpunktAlt, Nullpunkt);
        if (!neu) {
            Eichungzuruecknehmen();
            return false;
        }
        Eintragen(*neu);
        vorher_.reset();
        return true;
    }
    if (zeilenUmrechnen) {
        const auto neu = core::Tabelleumrechnen(Koordinaten(), Eichfaktoralt, Eichfaktor, vorher.Nullpunkt, Nullpunkt);
        if (!neu) {
            Eichungzuruecknehmen();
            return false;
        }
        Eintragen(*neu);
    }
    // Reached only once the rows are converted or were left alone on request, so a failed
    // conversion leaves the headers untouched.
    const auto kopf = core::CalibratedHeaderTexts();
    tabelle1.SetCell(1, 0, QString::fromStdString(kopf[1]));
    tabelle1.SetCell(2, 0, QString::fromStdString(kopf[2]));
    vorher_.reset();
    return true;
}

void Messung::Eichungzuruecknehmen() {
    if (!vorher_) return;
    const Stand vorher = *vorher_;
    vorher_.reset();
    Nullpunkt = vorher.Nullpunkt;
    // The factors stay as they are now, even though the snapshot holds them.
    if (vorher.art == Eichart::Nullpunkt) return;
    Eichfaktor = vorher.Eichfaktor;
    EvalEichfaktor = vorher.EvalEichfaktor;
    Eichfaktoralt = vorher.Eichfaktoralt;
}

std::vector<core::Koordinatenzeile> Messung::Koordinaten() const {
    std::vector<core::Koordinatenzeile> zeilen;
    for (int r = 1; r < tabelle1.RowCount(); ++r)
        zeilen.push_back({tabelle1.Cell(1, r).toStdString(), tabelle1.Cell(2, r).toStdString()});
    return zeilen;
}

void Messung::Eintragen(const std::vector<core::Koordinatenzeile>& zeilen) {
    tabelle1.WriteCells([&] {
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // Row 0 holds the headers, so entry 0 goes to row 1, matching the order in which
            // Koordinaten reads.
            const int r = static_cast<int>(i) + 1;
            tabelle1.SetCell(1, r, QString::fromStdString(zeilen[i].x));
            tabelle1.SetCell(2, r, QString::fromStdString(zeilen[i].y));
        }
    });
}

}  // namespace motra
