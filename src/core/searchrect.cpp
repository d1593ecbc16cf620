#include "core/searchrect.h"

#include <cstdint>
#include <utility>

namespace motra::core {
namespace {

// Truncating division like the older program's div; the product cannot overflow.
int Scaled(int v, int size, int reduced) {
    return static_cast<int>(static_cast<int64_t>(size) * v / reduced);
}

}  // namespace

Bereich RahmenOrdnen(Bereich r) {
    if (r.Links > r.Rechts) std::swap(r.Links, r.Rechts);
    if (r.Oben > r.Unten) std::swap(r.Oben, r.Unten);
    return r;
}

bool AnzeigeReduziert(int anzeigehoehe) { return anzeigehoehe > kReduzierteHoehe; }

Bereich AusReduzierterAnzeige(Bereich r, int anzeigebreite, int anzeigehoehe) {
    return {Scaled(r.Links, anzeigebreite, kReduzierteBreite), Scaled(r.Oben, anzeigehoehe, kReduzierteHoehe),
            Scaled(r.Rechts, anzeigebreite, kReduzierteBreite), Scaled(r.Unten, anzeigehoehe, kReduzierteHoehe)};
}

std::string SuchbereichBestaetigung(const Bereich& r) {
    return "Horizontal" + std::to_string(r.Links) + "-" + std::to_string(r.Rechts) + "\n\r" + "Vertikal:" +
           std::to_string(r.Oben) + "-" + std::to_string(r.Unten);
}

}  // namespace motra::core
