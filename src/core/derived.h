#pragma once
// The evaluation's derived tables: positions with the distance from the start point,
// velocities and accelerations, computed from the measurement table.
//
// Every value passes through text: each step reads its inputs back from the cells an
// earlier step wrote (rounded, shortened by Nullenweg), so later values are computed
// from the rounded values the grids show. Velocities come from the frame rate and the
// number of rows between two filled rows (never from the time column); accelerations
// from the velocities and their mid-times.
//
// The distance, velocity and acceleration steps are guarded: a zero divisor or a result
// that is not finite ends the filling with a failure; what was written before stays.
// No cell ever holds "inf" or "nan".
#include <string>

#include "core/texttable.h"

namespace motra::core {

// The table level the presets words choose: which derived tables the evaluation shows
// and puts into a workbook. Each level adds to the one above it; the numbers are the
// levels as the presets count them.
enum class Tabellenstufe {
    Beschleunigungen = 0,   // "a-tabelle": also the accelerations
    Geschwindigkeiten = 1,  // "v-tabelle": also the velocities
    Positionen = 2,         // "txys-tabelle", the default: t, x, y and s only
};
// The level at start-up, until the presets choose another.
inline constexpr Tabellenstufe kTabellenstufeAmStart = Tabellenstufe::Positionen;

// The acceleration diagrams need four rows under the header.
constexpr bool BeschleunigungenMoeglich(int rowCount) { return rowCount >= 5; }

// The position table's coordinate headers.
inline constexpr const char* kKopfXPixel = "x /Pixel";
inline constexpr const char* kKopfYPixel = "y /Pixel";
inline constexpr const char* kKopfXMeter = "x /m";
inline constexpr const char* kKopfYMeter = "y /m";

enum class Einheit { Pixel, Meter };

// Pixels when the measurement table's y header contains "Pixel" (as written, anywhere);
// metres otherwise, also for an empty header.
Einheit EinheitAusKopf(const std::string& yHeader);

enum class Berechnungsfehler { Keiner, Weg, Geschwindigkeit };

inline constexpr const char* kMsgWegFehler = "Fehler bei der Berechung der s-Werte !";
inline constexpr const char* kMsgGeschwFehler = "Fehler bei der Geschwindigkeitsberechung !";
// The message of a failure ("" for none).
const char* Fehlermeldung(Berechnungsfehler f);

struct AbgeleiteteTabellen {
    TextTable pos;  // Tabelle1: Bildnr., t, x, y, s; N rows
    TextTable vel;  // tabelle1v: interval, v, vx, vy, t Mitte; N rows, row 1 a spacer
    TextTable acc;  // tabelle1a: interval, a, ax, ay, t Mitte; N - 1 rows
    Berechnungsfehler fehler = Berechnungsfehler::Keiner;
};

// The tables for a measurement table of `mess.Rows()` rows (header row 0 included;
// columns 0 t, 1 x, 2 y) and the frame rate `bildrate`. Headers in the unit given.
AbgeleiteteTabellen Tabellenfuellen(const TextTable& mess, int bildrate, Einheit einheit);

// Header rows of the three grids.
void KopfPosition(TextTable& t, Einheit e);
void KopfGeschwindigkeit(TextTable& t, Einheit e);
void KopfBeschleunigung(TextTable& t, Einheit e);

// Heights of the three grids for N rows (header included) and the default row height h:
// each velocity row stands level with the line between the two position rows it joins,
// each acceleration row halfway between two velocity rows.
struct Tabellenhoehen {
    int pos, vel, acc;
    int velZeile1;  // the spacer row 1 of the velocity grid
};
Tabellenhoehen TabellenhoehenFuer(int rows, int rowHeight);

}  // namespace motra::core
