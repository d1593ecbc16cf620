#include "motraresources.h"

#include <QtCore/qglobal.h>
#include <QtCore/qresource.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterMotraResources() { Q_INIT_RESOURCE(motra); }

namespace motra {

void InitResources() {
    static const bool done = [] {
        RegisterMotraResources();
        return true;
    }();
    (void)done;
}

}  // namespace motra
