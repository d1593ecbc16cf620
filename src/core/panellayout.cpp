/*
 * Both boxes follow the measured text: the label grows upward, the indicator sideways.
 */
#include "core/panellayout.h"

#include <algorithm>

namespace motra::core {

int GroessenbeschriftungBreite(int feldLinks) {
    return feldLinks - kGroessenbeschriftungAbstand - kGroessenbeschriftungLinks;
}

Rechteck Groessenbeschriftungsort(int feldLinks, int zeilenhoehe, int texthoehe) {
    const int hoehe = std::max(zeilenhoehe, texthoehe);
    // With a row height of 13 and a text height of 26 the top is 132 + 13 - 26 = 119, so the
    // bottom stays at 145.
    return {kGroessenbeschriftungLinks, kGroessenbeschriftungZeile + zeilenhoehe - hoehe,
            GroessenbeschriftungBreite(feldLinks), hoehe};
}

int FundanzeigeInnenbreite(int captionWidth) {
    return std::max(kFundanzeigeInnen, captionWidth + 2 * kFundanzeigeRand);
}

}  // namespace motra::core
