#include "core/helplayout.h"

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

}  // namespace motra::core
