/*
 * Orders and scales the dragged search frame and words its confirmation, as independent steps that
 * do not call each other.
 */
#include "core/searchrect.h"

#include <algorithm>
#include <utility>

#include "core/filmrules.h"

namespace motra::core {

Bereich RahmenOrdnen(Bereich r) {
    if (r.Links > r.Rechts) std::swap(r.Links, r.Rechts);
    if (r.Oben > r.Unten) std::swap(r.Oben, r.Unten);
    return r;
}

Bereich AusAnzeige(Bereich r, const Rechteck& gezeigt, int bildbreite, int bildhoehe) {
    // std::clamp needs bildbreite >= 0. The upper bound is bildbreite itself, so an edge dragged
    // past a 640-wide picture becomes 640, not 639.
    auto x = [&](int v) { return std::clamp(PictureFromShown(v, gezeigt.x, gezeigt.w, bildbreite), 0, bildbreite); };
    auto y = [&](int v) { return std::clamp(PictureFromShown(v, gezeigt.y, gezeigt.h, bildhoehe), 0, bildhoehe); };
    return {x(r.Links), y(r.Oben), x(r.Rechts), y(r.Unten)};
}

std::string SuchbereichBestaetigung(const Bereich& r) {
    return "Horizontal" + std::to_string(r.Links) + "-" + std::to_string(r.Rechts) + "\n\r" +
           "Vertikal:" + std::to_string(r.Oben) + "-" + std::to_string(r.Unten);
}

}  // namespace motra::core
