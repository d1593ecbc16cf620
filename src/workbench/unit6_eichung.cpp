// The manual panel: calibrating the overlay, moving the origin and the pointer shapes.
// They need the length entry, the table conversions, the click waits and the
// program's cursors, which are not in the program yet: until then the two buttons
// and the pointer pictures are switched off.
#include <QGuiApplication>
#include <QPushButton>

#include "core/manual.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"

namespace core = motra::core;

void TForm6::kalibrierenBtnClick() {}
void TForm6::NullpunktBtnClick() {}
bool TForm6::Punktabwarten(int, int, int&) { return false; }

void TForm6::Abbrechen() {
    for (int* x : {&EichpunktManuell1.x, &EichpunktManuell2.x, &Form1->Nullpunkt.x})
        if (*x == core::kErwartet) *x = core::kAufgegeben;
    Eichschritt = 0;
}

void TForm6::Zeigerzuruecksetzen() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void TForm6::Image1Click() {}
void TForm6::Image2Click() {}
void TForm6::Image3Click() {}
