// The evaluation window's derived tables, filled from the measurement table.
#include <QHeaderView>
#include <QScrollArea>

#include "core/derived.h"
#include "evaluation/unit8.h"
#include "measurement/evaluationhost.h"
#include "measurement/messung.h"
#include "platform/messages.h"
#include "platform/stringgrid.h"

namespace core = motra::core;

namespace {

// QColor::name() gives this as "#cd3333", the form in which the style sheet below takes it.
const QColor kKopffarbe(205, 51, 51);

// Writes a whole table into a grid.
void Schreiben(motra::TStringGrid* g, const core::TextTable& t) {
    // Painting stays off until cells and colours are both in place. The earlier state is put back
    // rather than plain true, so a caller that had already switched updates off keeps them off.
    const bool wasEnabled = g->updatesEnabled();
    g->setUpdatesEnabled(false);
    // The loops run over the size of the table, not of the grid, so the caller sets the grid's row
    // count first.
    g->WriteCells([g, &t] {
        for (int r = 0; r < t.Rows(); ++r)
            for (int c = 0; c < t.Cols(); ++c) g->SetCell(c, r, QString::fromStdString(t.Cell(c, r)));
    });
    g->Cells().SetHeaderColours(kKopffarbe, Qt::white);
    // Row 0 is shown by the grid's column header: it carries the header colour too.
    g->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white;"
                       " border: 0px; border-right: 1px solid rgb(160, 40, 40); padding-left: 2px; }")
            .arg(kKopffarbe.name()));
    g->setUpdatesEnabled(wasEnabled);
}

}  // namespace

// Copies the grid's texts into a table of the same size. Empty cells are skipped and keep what a
// new TextTable holds there.
core::TextTable TForm8::Texte(const motra::TStringGrid* g) {
    core::TextTable t(g->ColCount(), g->RowCount());
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c)
            if (const QString text = g->Cell(c, r); !text.isEmpty()) t.Set(c, r, text.toStdString());
    return t;
}

// Reads the shared measurement, has core derive the three tables, fits the grids to them and then
// writes the texts. Row counts come before the texts, because Schreiben does not resize a grid.
void TForm8::Tabelle1fuellen() {
    const motra::GridCells* mess = &messung_.tabelle1;
    const int n = mess->RowCount();
    core::TextTable eingabe(3, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 3; ++c) eingabe.Set(c, r, mess->Cell(c, r).toStdString());
    // The unit follows from the header text of the y column, not from Eichfaktor, so an opened
    // data table brings its own unit.
    const core::Einheit einheit = core::EinheitAusKopf(mess->Cell(2, 0).toStdString());
    const core::AbgeleiteteTabellen tab = core::Tabellenfuellen(eingabe, host_.Bildrate(), einheit);

    // Shape, visibility and geometry; the paint rule hides what the table level does not show.
    Tabelle1->SetRowCount(n);
    tabelle1v->SetRowCount(n);
    // The acceleration table's row count comes from the result; the other two grids take n.
    tabelle1a->SetRowCount(tab.acc.Rows());
    const int h = Tabelle1->verticalHeader()->defaultSectionSize();
    const core::Tabellenhoehen hoehe = core::TabellenhoehenFuer(n, h);
    Tabelle1->resize(Tabelle1->width(), hoehe.pos);
    tabelle1v->resize(tabelle1v->width(), hoehe.vel);
    tabelle1a->resize(tabelle1a->width(), hoehe.acc);
    // Row 1 exists only when there is a data row below the header, that is from n = 2 on.
    if (n > 1) tabelle1v->setRowHeight(1, hoehe.velZeile1);
    // The scrolled area takes the height of the tallest grid, so the longest table can be reached
    // to its end.
    ScrollBox1Inhalt->resize(ScrollBox1Inhalt->width(), std::max({hoehe.pos, hoehe.vel, hoehe.acc}));
    for (motra::TStringGrid* g : {Tabelle1, tabelle1v, tabelle1a}) g->show();

    Schreiben(Tabelle1, tab.pos);
    Schreiben(tabelle1v, tab.vel);
    Schreiben(tabelle1a, tab.acc);
    // Selects the last row and keeps the column. Without a current cell the column is -1, which
    // max turns into 0.
    for (motra::TStringGrid* g : {Tabelle1, tabelle1v, tabelle1a})
        g->setCurrentCell(g->RowCount() - 1, std::max(0, g->currentIndex().column()));

    // Comes last, so the grids are already filled when the message appears.
    if (tab.fehler != core::Berechnungsfehler::Keiner)
        motra::ShowMessage(this, QString::fromUtf8(core::Fehlermeldung(tab.fehler)), motra::MessageKind::Plain);
}
