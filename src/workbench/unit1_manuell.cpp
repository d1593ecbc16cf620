// The main window: starting manual measurement ("Manuell").
#include <QPushButton>
#include <QScrollBar>

#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"

void TForm1::ManuellBtnClick() {
    // 1. Closing the evaluation later hands back to the manual panel.
    messung_.TabelleAusDatei = false;
    // 2. The rows below the header stay.
    Tabellenkopfschreiben();
    // 3., 5. The film over the whole screen, keeping its aspect ratio.
    MediaPlayer1->SetDisplay(Form7->Display);
    const QRect bild = Form7->Zeigen(MediaPlayer1->NaturalSize());
    Form7->setWindowTitle(QStringLiteral("Manuelle Auswertung"));
    // 4.
    hide();
    Form3->hide();
    // 6. A frame the player cannot show leaves the one on view: the panel shows its
    // number, and every point recorded belongs to the frame the player is on.
    (void)MediaPlayer1->SetPosition(ScrollBar2->value());
    // 7. The lower-left corner of the shown picture.
    messung_.Nullpunkt = {0, bild.height()};
    // 8.
    Form6->show();
    Form6->raise();
    Form6->activateWindow();
    // 9. What the evaluation's x-y diagram spans.
    messung_.Anzeigebreite = bild.width();
    messung_.Anzeigehoehe = bild.height();
    // 10. (As in 6.)
    (void)MediaPlayer1->SetPosition(Image2->Bild);
    Form6->Label3->setText(QString::number(MediaPlayer1->Position()));
}
