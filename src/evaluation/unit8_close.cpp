// Closing the evaluation window: it is emptied and returned to the diagram view, and
// the windows of the mode the user was working in come back.
#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

#include "evaluation/unit8.h"
#include "measurement/evaluationhost.h"
#include "platform/stringgrid.h"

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

    // The windows of the mode the user was working in come back.
    host_.Fensterzurueckgeben();
}
