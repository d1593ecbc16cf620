#pragma once
// The search rectangle the user drags on the video window: ordering its corners,
// taking it from the window's pixels to picture pixels, and the texts of the
// question, the confirmation and the refusal.
#include <string>

#include "core/filmrules.h"
#include "core/manual.h"
#include "core/measurement.h"

namespace motra::core {

inline constexpr const char* kFrageSuchbereich =
    "Möchten Sie den Suchbereich einschränken? Dann ziehen Sie bitte einen Markierungsrahmen auf dem Video.";
inline constexpr const char* kMsgGanzerBildbereich = "Abbruch: Das Programm untersucht den ganzen Bildbereich";
inline constexpr const char* kSuchgebietHinweis =
    "Suchfläche einschränken (Falls Ihr zu verfolgendes Objekt nicht den ganzen Bildbereich ausnutzt)";

// Screen rows of the video window's top: while an analysis or a calibration shows a
// tall picture at full size, and otherwise.
inline constexpr int kVideofensterObenGross = 20;
inline constexpr int kVideofensterObenNormal = 50;

// Swaps Links/Rechts and Oben/Unten where they stand the wrong way round.
Bereich RahmenOrdnen(Bereich r);

// From window pixels to picture pixels of a picture of bildbreite x bildhoehe that the
// window shows at one scale in 'gezeigt' (the reduced 384 x 288 window, or a window
// scaled to fit the screen): each edge becomes the picture pixel shown there
// (multiplied first, the remainder dropped), kept to 0 ... bildbreite and
// 0 ... bildhoehe. A picture of 640 x 480 in 384 x 288 takes the edge x to x * 640 div 384.
Bereich AusAnzeige(Bereich r, const Rechteck& gezeigt, int bildbreite, int bildhoehe);

// "Horizontal" L "-" R, a line feed and a carriage return, "Vertikal:" O "-" U.
std::string SuchbereichBestaetigung(const Bereich& r);

}  // namespace motra::core
