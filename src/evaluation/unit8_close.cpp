// Closing the evaluation window: it is emptied and returned to the diagram view, and
// the windows of the mode the user was working in come back.
#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

#include "core/handback.h"
#include "evaluation/unit8.h"
#include "measurement/messung.h"
#include "platform/stringgrid.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit6.h"

void TForm8::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();  // hidden, never destroyed
}

void TForm8::FormClose() {
    ClearPointSeries();
    // The diagram view, as "&Diagramm" gives it, without drawing anything.
    Phasenraum1->setChecked(false);
    Normalraum1->setChecked(true);
    Menue1dim->setEnabled(true);
    Menue1dim->menuAction()->setEnabled(true);
    Menue2dim->setEnabled(true);
    Menue2dim->menuAction()->setEnabled(true);
    GroupBox1->show();
    Panel2->show();
    GroupBox2->hide();
    for (motra::TStringGrid* g : {Tabelle1, tabelle1v, tabelle1a}) g->ClearCells();

    if (!Form1) return;
    const motra::core::HandBack back =
        motra::core::WindowsAfterEvaluation(Form1->Film_Laden->isHidden(), messung_.TabelleAusDatei,
                                            !Form1->Panel7->isHidden(), Form4 && Form4->Angezeigt == 1);
    if (!back.anything) return;
    if (back.videoWindow && Form3) Form3->show();
    if (back.resultWindow && Form4) Form4->show();
    if (back.manualPanel && Form6) {
        Form6->show();
        Form1->MediaPlayer1Notify();
    }
    messung_.Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
    Form1->Filmerscheine();
}
