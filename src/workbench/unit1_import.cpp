// The main window's "Datentabelle öffnen": marks that the evaluation comes from a
// file opened here (closing the evaluation then shows the video window again) and
// lets the evaluation window read it.
#include <QAction>

#include "workbench/unit1.h"

void TForm1::ConnectDatentabelle() {
    connect(Datentabelleoeffnen, &QAction::triggered, this, &TForm1::DatentabelleoeffnenClick);
}

void TForm1::DatentabelleoeffnenClick() {
    messung_.TabelleAusDatei = true;
    emit Datentabellegewuenscht(this);
}
