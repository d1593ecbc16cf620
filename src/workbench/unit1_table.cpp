// The main window: the measurement table.
#include <QScrollBar>
#include "core/measurement.h"
#include "core/numbertext.h"
#include "platform/messages.h"
#include "platform/stringgrid.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"

namespace core = motra::core;

// Leaves two rows, the heading row 0 and one empty data row; writing the heading is left to
// Tabellenkopfschreiben.
void TForm1::Tabelleleeren() {
    tabelle1->ClearCells();
    tabelle1->SetRowCount(2);
}

void TForm1::Tabellenkopfschreiben() {
    const auto header = core::HeaderTexts(messung_.Eichfaktor);
    for (int c = 0; c < 3; ++c) tabelle1->SetCell(c, 0, QString::fromStdString(header[c]));
}

void TForm1::Tabellenvorbereiten() {
    Tabelleleeren();
    Tabellenkopfschreiben();
    tabelle1->show();
}

void TForm1::Zeileinsmemo1(int px, int py) {
    const int p = MediaPlayer1->Position();
    const int S = ScrollBar2->value();
    // A player position before the start value, such as p = 10 with S = 12, gets a message and
    // leaves the table as it was.
    if (p < S) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgZurueckgesprungen));
        return;
    }
    core::RowTexts row;
    // When nothing was found the row keeps its default texts and is still written below, so the
    // frame has its row and older values in it are replaced.
    if (!NichtGefunden()) row = core::AutoRowTexts(p, S, Bildrate(), px, py, messung_.Eichfaktor, messung_.Nullpunkt);
    const int r = core::RowForFrame(p, S);
    tabelle1->SetRowCount(core::RowCountForFrame(p, S));
    tabelle1->SetCell(0, r, QString::fromStdString(row.t));
    tabelle1->SetCell(1, r, QString::fromStdString(row.x));
    tabelle1->SetCell(2, r, QString::fromStdString(row.y));
}

void TForm1::tabelle1KeyPress(QChar& key) { key = motra::Nurzahlen(key); }
