#pragma once
// The search rectangle the user drags on the video window: ordering its corners,
// taking it from the reduced display to picture pixels, and the texts of the
// question, the confirmation and the refusal.
#include <string>

#include "core/measurement.h"

namespace motra::core {

inline constexpr const char* kFrageSuchbereich =
    "Möchten Sie den Suchbereich einschränken? Dann ziehen Sie bitte einen Markierungsrahmen auf dem Video.";
inline constexpr const char* kMsgGanzerBildbereich = "Abbruch: Das Programm untersucht den ganzen Bildbereich";
inline constexpr const char* kSuchgebietHinweis =
    "Suchfläche einschränken (Falls Ihr zu verfolgendes Objekt nicht den ganzen Bildbereich ausnutzt)";

// The size a picture taller than 288 lines is shown at.
inline constexpr int kReduzierteBreite = 384;
inline constexpr int kReduzierteHoehe = 288;
// Screen rows of the video window's top: while an analysis or a calibration shows a
// tall picture at full size, and otherwise.
inline constexpr int kVideofensterObenGross = 20;
inline constexpr int kVideofensterObenNormal = 50;

// Swaps Links/Rechts and Oben/Unten where they stand the wrong way round.
Bereich RahmenOrdnen(Bereich r);

// True when a display of this height is shown reduced to 384 x 288.
bool AnzeigeReduziert(int anzeigehoehe);

// From display pixels of the reduced window to picture pixels: each edge times the
// display width (height) div 384 (288), multiplied first, the remainder dropped.
Bereich AusReduzierterAnzeige(Bereich r, int anzeigebreite, int anzeigehoehe);

// "Horizontal" L "-" R, a line feed and a carriage return, "Vertikal:" O "-" U.
std::string SuchbereichBestaetigung(const Bereich& r);

}  // namespace motra::core
