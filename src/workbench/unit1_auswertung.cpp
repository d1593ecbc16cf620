// The main window's "Auswertung": opens the evaluation window on the measurement table.
#include <QAction>
#include <QScrollArea>

#include "evaluation/unit8.h"
#include "platform/chart.h"
#include "platform/messages.h"
#include "platform/stringgrid.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"

void TForm1::DiagrammBtnClick(QObject* Sender) {
    Form8->Diagramm->UndoZoom();
    // Opened for a data table read from a file (the evaluation window asks), or by the button.
    messung_.Auswertungsquelle =
        Sender == Form8 ? motra::Auswertungsquelle::Datentabelle : motra::Auswertungsquelle::Auswertungsknopf;
    // Three rows under the header at least; rows left empty for frames without the object count.
    if (messung_.tabelle1.RowCount() < 4) {
        motra::ShowMessage(this, QStringLiteral("Es sind noch nicht genug Messwerte erfasst worden."),
                           motra::MessageKind::Information);
        messung_.Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
        return;
    }
    Form8->MenuFarbe1->setVisible(true);
    Form8->MenuFarbe1->setChecked(true);
    Form8->ScrollBox1->setVisible(true);
    Form8->Tabelle1fuellen();  // a failure there has been reported; the opening goes on
    Form8->xyDiagr1();
    Form8->Menueuebernahme();
    Form3->hide();
    Form4->hide();
    Form8->show();
    Form8->raise();
    Form8->activateWindow();
}
