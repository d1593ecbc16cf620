/*
 * Derives the windows to show from four flags; a table from a file brings back the video window
 * and keeps the manual panel hidden.
 */
#include "core/handback.h"

namespace motra::core {

HandBack WindowsAfterEvaluation(bool filmLoaded, bool tableFromFile, bool automatic, bool resultShown) {
    HandBack h;
    if (!filmLoaded) return h;
    h.anything = true;
    h.videoWindow = tableFromFile || automatic;
    h.resultWindow = automatic && resultShown;
    h.manualPanel = !automatic && !tableFromFile;
    return h;
}

}  // namespace motra::core
