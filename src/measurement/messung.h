#pragma once
// The measurement the windows share: the rows and headers of the measurement table,
// the calibration (Eichfaktor, Nullpunkt and what a running calibration keeps beside
// them), the table level, who opened the evaluation, and the picture and display
// sizes. The program makes one at start, before its windows, and hands it to every
// window that reads or writes it: the workbench measures into it, the evaluation
// window reads it. It outlives every window.
//
// A calibration is one operation: Eichungbeginnen remembers what it may change, the
// window that calibrates then sets the new factor or origin as the user gives them,
// and Eichunguebernehmen converts the rows measured so far to them and keeps them,
// or Eichungzuruecknehmen puts everything back as it was at the beginning. A
// conversion that fails rolls back by itself, so the table never mixes two scales.
#include <optional>
#include <vector>

#include "core/calibration.h"
#include "core/derived.h"
#include "core/measurement.h"
#include "platform/gridcells.h"

namespace motra {

// Who opened the evaluation window. The x-y plot spans the whole picture measured,
// unless the table came from a file.
enum class Auswertungsquelle {
    Datentabelle = 0,      // a data table opened from a file; also after a refused opening and after closing
    Auswertungsknopf = 1,  // the main window's "Auswertung"
    Manuell = 2,           // the manual panel's " Auswertung"
};

// What a calibration may change.
enum class Eichart {
    Massstab,   // the factor, and maybe the origin: "Kalibrierung", and the manual panel's "Kalibrieren"
    Nullpunkt,  // the origin alone: the manual panel's " Nullpunkt"
};

class Messung {
public:
    Messung() = default;
    Messung(const Messung&) = delete;
    Messung& operator=(const Messung&) = delete;

    // The measurement table `tabelle1` (shown by the main window's grid of that name):
    // row 0 the headers "Zeit /s", "X1 /Pixel", "Y1 /Pixel" ("X1 /m", "Y1 /m" once
    // calibrated, or an opened data table's first line), then one row per frame of
    // the stretch with t, x and y; an empty row is a frame without a position.
    GridCells tabelle1{3};

    double Eichfaktor = core::kUngeeicht;      // metres per pixel; exactly kUngeeicht means not calibrated
    double Eichfaktoralt = core::kUngeeicht;   // the factor as it was when the running calibration began
    double EvalEichfaktor = core::kUngeeicht;  // the evaluation's copy of the factor
    core::Point Nullpunkt;                     // the origin, in pixels of the picture being measured
    core::Point NullpunktAlt;                  // the origin before the last move with the manual panel's origin button

    core::Tabellenstufe Tabellenstufe = core::kTabellenstufeAmStart;
    ::motra::Auswertungsquelle Auswertungsquelle = ::motra::Auswertungsquelle::Datentabelle;
    // A data table was opened from the main window's menu since the start or since the
    // last manual measurement began (closing the evaluation then shows the video window).
    bool TabelleAusDatei = false;

    // The picture as it is analysed (a 720 x 576 film as 360 x 288).
    int Videobreite = 0;
    int Videohoehe = 0;
    // The surface the film is shown on, which the evaluation's x-y plot spans: the
    // analysed picture in automatic analysis, the overlay's picture in manual analysis.
    int Anzeigebreite = 0;
    int Anzeigehoehe = 0;

    // --- the calibration as one operation
    // Remembers the factor, its copies and the origin. Massstab: Eichfaktoralt :=
    // Eichfaktor. Nullpunkt: NullpunktAlt := Nullpunkt.
    void Eichungbeginnen(Eichart art);
    // Converts the rows measured so far from the state at the beginning to the state
    // now and keeps it. Massstab: the rows by `Tabelleumrechnen`, from (Eichfaktoralt,
    // the origin at the beginning) to (Eichfaktor, Nullpunkt), where zeilenUmrechnen
    // asks for it; then the coordinate headers read metres. Nullpunkt: the rows by
    // `Nullpunktumrechnen`, from NullpunktAlt to Nullpunkt at Eichfaktor; the headers
    // stay. Either every row is converted or, when a value cannot be, none: then the
    // calibration is rolled back (factor, origin, rows and headers as before) and the
    // result is false. Empty cells stay empty; the time column is never touched.
    [[nodiscard]] bool Eichunguebernehmen(bool zeilenUmrechnen = true);
    // Puts back what Eichungbeginnen remembered (for Nullpunkt: the origin only).
    void Eichungzuruecknehmen();
    // Ends the calibration and keeps the state as it is now: the window that calibrated
    // has closed and set it itself.
    void Eichungaufgeben() { vorher_.reset(); }

private:
    struct Stand {
        Eichart art;
        double Eichfaktor;
        double EvalEichfaktor;
        double Eichfaktoralt;
        core::Point Nullpunkt;
    };
    // The x and y cells of the data rows, for the conversions in core, and back.
    std::vector<core::Koordinatenzeile> Koordinaten() const;
    void Eintragen(const std::vector<core::Koordinatenzeile>& zeilen);
    std::optional<Stand> vorher_;  // while a calibration runs
};

}  // namespace motra
