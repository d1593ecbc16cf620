// The evaluation window's "&Hilfe" menu: the same help pages and about box as
// the main window's.
#include "evaluation/unit8.h"
#include "platform/helppage.h"
#include "workbench/forms.h"
#include "workbench/unit9.h"

void TForm8::N2Click() { motra::HilfeseiteOeffnen(); }

void TForm8::Info1Click() {
    if (Form9) Form9->Zeigen();
}
