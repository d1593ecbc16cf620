// The main window's "Auswertung" and its side as the evaluation window's host: the
// evaluation window opens on the shared measurement when asked (the program connects
// Auswertunggewuenscht to it) and asks back for what only the workbench has.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/diagramchoice.h"
#include "core/handback.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit6.h"

using motra::core::DiagramLevel;

void TForm1::DiagrammBtnClick() { emit Auswertunggewuenscht(motra::Auswertungsquelle::Auswertungsknopf); }

DiagramLevel TForm1::Diagrammwahl() const {
    // Exactly one of the five items is ticked (the menu handlers see to it).
    if (Menue1dim_st->isChecked()) return DiagramLevel::St;
    if (Menue1dim_stvt->isChecked()) return DiagramLevel::StVt;
    if (MenueKoordinaten->isChecked()) return DiagramLevel::Koordinaten;
    if (MenueKoordinatenv->isChecked()) return DiagramLevel::KoordinatenV;
    return DiagramLevel::KoordinatenVA;
}

void TForm1::Diagrammwaehlen(DiagramLevel level) {
    // The menu's handlers do not call back into the evaluation window.
    switch (level) {
        case DiagramLevel::St: Menue1dim_stClick(); return;
        case DiagramLevel::StVt: Menue1dim_stvtClick(); return;
        case DiagramLevel::Koordinaten: MenueKoordinatenClick(); return;
        case DiagramLevel::KoordinatenV: MenueKoordinatenvClick(); return;
        case DiagramLevel::KoordinatenVA: MenueKoordinatenvaClick(); return;
    }
}

void TForm1::Fensterabgeben() {
    Form3->hide();
    Form4->hide();
}

void TForm1::Fensterzurueckgeben() {
    const motra::core::HandBack back = motra::core::WindowsAfterEvaluation(
        Film_Laden->isHidden(), messung_.TabelleAusDatei, !Panel7->isHidden(), Form4 && Form4->Angezeigt);
    if (!back.anything) return;
    if (back.videoWindow && Form3) Form3->show();
    if (back.resultWindow && Form4) Form4->show();
    if (back.manualPanel && Form6) {
        Form6->show();
        MediaPlayer1Notify();
    }
    messung_.Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
    Filmerscheine();
}
