#pragma once
// Manual measurement: where the film is shown on the full-screen overlay, which
// picture pixel a click lands on, the row a click records, the pointer's live
// coordinates, the film steps within the analysed range and the check for frames
// left out before the evaluation.
//
// Positions are pixels of the picture as shown on the screen, counted from the
// shown picture's top-left corner; the film keeps its aspect ratio (one scale for
// both axes), so a length calibrated along x also holds along y.
#include <optional>
#include <string>
#include <vector>

#include "core/measurement.h"

namespace motra::core {

// A rectangle by its top-left corner and size.
struct Rechteck {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Rechteck&) const = default;
};

// The largest rectangle of the film's aspect ratio inside a client area of
// clientW x clientH, centred (the rest of the client area stays black). A film
// without a size fills the client area.
Rechteck Einpassen(int clientW, int clientH, int filmW, int filmH);

// The picture pixel under the overlay point (X, Y); nothing on the border around
// the picture.
std::optional<Point> Bildpunkt(const Rechteck& bild, int X, int Y);

// The row a click at picture pixel (X, Y) records for frame p:
//   t = (p - S) / rate with 3 decimals, x = (X - origin.x) * f and
//   y = (origin.y - Y - 1) * f with 5 decimals, "." as separator, not shortened.
// A rate below 1 counts as 1.
RowTexts ManuelleZeile(int p, int startFrame, int frameRate, int X, int Y, double eichfaktor,
                       Point origin);

// The pointer's coordinates as the panel shows them: "x: 100 Pixel", "y: 0.2 m"
// (5 decimals shortened by Nullenweg; the unit is "Pixel" only for a factor of
// exactly kUngeeicht).
struct Zeigertexte {
    std::string x, y;
};
Zeigertexte Zeigerkoordinaten(int X, int Y, double eichfaktor, Point origin);

// One frame on from position p: nothing at the end frame E or at the film's end L
// (and beyond either), so no step ever seeks past the film.
std::optional<int> BildVor(int p, int endFrame, int filmLength);
// One frame back: nothing at the start frame S (or before it) or at frame 0.
std::optional<int> BildZurueck(int p, int startFrame);

// The x cells of rows 1 ... row count - 1 of the measurement table: true when one
// of them is empty (a frame up to the last one clicked was left out).
bool BildUebersprungen(const std::vector<std::string>& xZellen);

// Messages and texts of manual measurement.
inline constexpr const char* kFrageZuerstKalibrieren = "Möchten Sie zuerst den Bildschirm kalibrieren?";
inline constexpr const char* kMsgUebersprungen =
    "Mindestens ein Bild wurde übersprungen! Dadurch entstehen Lücken in den Datenreihen.";
inline constexpr const char* kMsgManuellEichungAnfang =
    "Bitte klicken Sie zunächst auf den Anfangspunkt, dann auf den Endpunkt einer Strecke bekannter Länge.";
// "Fehler.", a carriage return, the request.
inline constexpr const char* kMsgManuellEichungFehler = "Fehler.\rBitte wiederholen Sie die Eichung.";

// A pick (a point's x) or a length that is awaited, and one whose wait was
// abandoned because the manual panel closed.
inline constexpr int kErwartet = -1;
inline constexpr int kAufgegeben = -2000;

}  // namespace motra::core
