/*
 * Looks up fixed places for each help text and fits font and button to measured sizes.
 */
#include "core/helplayout.h"

#include <algorithm>

namespace motra::core {

int HilfetextOben(Hilfetext text) { return text == Hilfetext::Filmsteuerung ? 78 : 0; }

int HilfeKnopfzeile(Hilfetext text) {
    switch (text) {
        case Hilfetext::Analyseart: return 362;
        case Hilfetext::Sucheinstellungen: return 458;
        case Hilfetext::Filmsteuerung: return 434;
        case Hilfetext::Objektfarbe: return 362;
        case Hilfetext::Automatik: return 362;
        case Hilfetext::Manuell: return 390;
        case Hilfetext::Keiner: break;
    }
    return -1;
}

int HilfetextSchrift(Hilfetext text) {
    return text == Hilfetext::Sucheinstellungen ? kSuchhilfeSchrift : kHilfetextSchrift;
}

// The height is measured anew at each size tried; at the smallest size the text is accepted even
// if it is still too high.
int EingepassteHilfeSchrift(int groesse, int raum, const std::function<double(int)>& hoeheBei) {
    while (groesse > kKleinsteHilfeSchrift && hoeheBei(groesse) > raum) --groesse;
    return groesse;
}

int HilfeKnopfBreite(int left, int captionWidth) {
    const int wanted = std::max(kHilfeKnopfBreite, captionWidth + 2 * kHilfeKnopfRand);
    // The window's edge wins over the caption: at left 296 the button gets at most 233 pixels.
    return std::min(wanted, kHilfeClientBreite - left);
}

}  // namespace motra::core
