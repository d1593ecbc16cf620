#pragma once
// The calibration of the picture: the factor from two clicked points and a typed
// length, and the conversion of table cells already written when the factor or the
// origin changes. Every division here is guarded: a conversion either succeeds for
// every cell or reports failure and leaves the caller's cells as they were, and no
// text it returns is ever "inf" or "nan".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/measurement.h"

namespace motra::core {

// The calibration step: which click on the picture a calibration waits for.
enum class Eichschritt {
    Keiner,        // none: a click is a colour pick (video window) or records a point (overlay)
    ErsterPunkt,   // the first point of the distance of known length
    ZweiterPunkt,  // its second point
    Nullpunkt,     // the new origin
};

inline constexpr const char* kMsgEichungAnfang =
    "Bitte klicken sie zunächst auf den Anfangspunkt, dann auf den Endpunkt einer Strecke bekannter Länge.";
// "Fehler!", a carriage return, the request.
inline constexpr const char* kMsgEichungFehler = "Fehler!\rBitte wiederholen Sie die Eichung.";
inline constexpr const char* kMsgUmrechnungFehler =
    "Fehler!\rBitte wiederholen Sie die Eichung. (Eichfaktoralt=0?)";
inline constexpr const char* kFrageNullpunkt = "Möchten Sie noch den Nullpunkt verschieben?";
inline constexpr const char* kFrageLaenge = "Welche reale Länge hat die Strecke?";
inline constexpr const char* kLaengeAmAnfang = "0.8";
// The hint of both calibrations' buttons.
inline constexpr const char* kEichHinweis = "Bestimmung der wahren Abmessungen";

// The automatic calibration converts the rows measured so far only from two rows on
// (a table with the header and one row keeps it as measured).
constexpr bool EichungRechnetZeilenUm(int rowCount) { return rowCount >= 3; }

// Metres per pixel: laenge / distance(p1, p2). No value when the two points are
// the same pixel or the quotient is not a finite number.
[[nodiscard]] std::optional<double> Eichfaktor(double laenge, Point p1, Point p2);

// The typed length as the length entry takes it: the lenient number reading, with
// anything that is not a positive finite number read as 0, which keeps the entry
// open. A negative length would mirror both axes, so it is refused like 0.
double StreckenlaengeAusText(std::string_view text);

// The x and y cells of one table row, as text.
struct Koordinatenzeile {
    std::string x, y;
    bool operator==(const Koordinatenzeile&) const = default;
};

// New factor and origin: x' = (x / alt + (altNull.x - neuNull.x)) * neu,
// y' = (y / alt + (neuNull.y - altNull.y)) * neu, written with 5 decimals and
// shortened by Nullenweg; an empty cell stays empty. No value when any cell fails
// (an old factor of 0, a result that is not finite): then nothing is to change.
[[nodiscard]] std::optional<std::vector<Koordinatenzeile>> Tabelleumrechnen(const std::vector<Koordinatenzeile>& zeilen,
                                                                            double eichfaktoralt, double eichfaktor,
                                                                            Point altNull, Point neuNull);

// Moved origin at the factor f: with b = v / f,
// x' = (nullAlt.x + b - nullNeu.x) * f and y' = (b - nullAlt.y + nullNeu.y) * f,
// written and failing as above.
[[nodiscard]] std::optional<std::vector<Koordinatenzeile>> Nullpunktumrechnen(
    const std::vector<Koordinatenzeile>& zeilen, double eichfaktor, Point nullAlt, Point nullNeu);

}  // namespace motra::core

namespace motra::core {

// Lowest screen row the pointer may reach while a calibration click is awaited.
inline constexpr int kEichklickUnterkante = 531;

// Where the pointer is kept while a calibration click on the video window is
// awaited, in screen pixels: the window's left, top and right edges and down to
// screen row 531, but never less than the window itself, wherever it stands, so
// every pixel of the picture can be clicked.
Bereich EichklickRahmen(int left, int top, int width, int height);

// Where the pointer is kept while the length is typed: 5 pixels inside the entry's
// left, right and bottom edges and 20 below its top (off its title bar).
Bereich LaengeneingabeRahmen(int left, int top, int width, int height);

}  // namespace motra::core
