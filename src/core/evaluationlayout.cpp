/*
 * Grows the table box with the window: 1200 of grids with 1008 of room gives 1000.
 */
#include "core/evaluationlayout.h"

#include <algorithm>

namespace motra::core {

Boxgroesse Tabellenboxgroesse(int gridsBreite, int rechts, int unten) {
    return {std::max(kTabellenbox.breite, std::min(gridsBreite, rechts - 8)), std::max(kTabellenbox.hoehe, unten - 5)};
}

}  // namespace motra::core
