#pragma once
// Places and sizes on the main window's panels that follow the font: a caption the
// desktop's font sets wider or taller than the layout foresaw still shows whole. All
// positions are pixels of the panel the control stands on.
#include "core/manual.h"

namespace motra::core {

// The size label under the film control panel ("Abmessungen:640/480", "720x576,
// verringert auf 360/288") runs from its left edge to kGroessenbeschriftungAbstand
// pixels before the frame rate field. It is as high as its text at that width, at
// least one line; a longer text takes lines above the first, its last line staying at
// row kGroessenbeschriftungZeile, so that the panel's background around the label
// stays free for the range markers' drags.
inline constexpr int kGroessenbeschriftungLinks = 8;
inline constexpr int kGroessenbeschriftungZeile = 132;
inline constexpr int kGroessenbeschriftungAbstand = 2;
int GroessenbeschriftungBreite(int feldLinks);
Rechteck Groessenbeschriftungsort(int feldLinks, int zeilenhoehe, int texthoehe);

// The found indicator ("Objekt" over "erkannt" or "nicht erkannt") is kFundanzeigeInnen
// wide inside its frame, or wider, so that the longer caption, captionWidth pixels,
// keeps kFundanzeigeRand free on either side.
inline constexpr int kFundanzeigeInnen = 78;
inline constexpr int kFundanzeigeRand = 3;
int FundanzeigeInnenbreite(int captionWidth);

}  // namespace motra::core
