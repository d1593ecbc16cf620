// The diagram choice taken over from the main window. The level items' handlers and the
// buttons each level offers are built on top of this by the diagram-choice work.
#include "evaluation/unit8.h"

void TForm8::Menueuebernahme() {
    // Until the main window's diagram-choice menu exists there is nothing to take over:
    // every diagram button stays offered.
}
