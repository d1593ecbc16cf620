// The evaluation window's phase-space view.
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>

#include "core/diagrams.h"
#include "evaluation/unit8.h"
#include "platform/chart.h"
#include "platform/stringgrid.h"

namespace core = motra::core;

// Decided from the header of column 2 in the position table: whatever core does not recognise as
// pixels counts as metres.
bool TForm8::Meterachsen() const { return !core::PositionstabelleInPixeln(Tabelle1->Cell(2, 0).toStdString()); }

// Series5 and the zoom are left alone; callers that need a completely empty chart use ClearAll.
void TForm8::ClearPointSeries() {
    Series1->Clear();
    Series3->Clear();
}

// Does nothing if the view is already active, so a repeated click keeps the chosen phase plot. The
// axes become automatic because an x-y plot may have fixed them to image ranges.
void TForm8::Phasenraum1Click() {
    if (Phasenraum1->isChecked()) return;
    Diagramm->LeftAxis().SetAutomatic(true);
    Diagramm->BottomAxis().SetAutomatic(true);
    Phasenraum1->setChecked(true);
    Normalraum1->setChecked(false);
    // The levels only show or hide the diagram buttons, which are out of sight in this view.
    Menue1dim->menuAction()->setEnabled(false);
    Menue2dim->menuAction()->setEnabled(false);
    GroupBox2->show();
    GroupBox1->hide();
    Panel2->hide();
    Diagramm->ClearAll();
    xvxPhase1();
}

void TForm8::Normalraum1Click() {
    if (Normalraum1->isChecked()) return;
    Phasenraum1->setChecked(false);
    Normalraum1->setChecked(true);
    Menue1dim->menuAction()->setEnabled(true);
    Menue2dim->menuAction()->setEnabled(true);
    GroupBox1->show();
    GroupBox2->hide();
    Panel2->show();
    ClearPointSeries();
    xyDiagr1();
}

// Leaves the axes and zoom untouched. A Sender that is none of the five buttons only empties the
// point series.
void TForm8::Radioclick2(QObject* Sender) {
    ClearPointSeries();
    if (Sender == xvx) {
        xvxPhase1();
        return;
    }
    const std::pair<QRadioButton*, core::Phasendiagramm> kPhasen[] = {
        {yvy, core::Phasendiagramm::yvy},
        {va, core::Phasendiagramm::va},
        {vxax, core::Phasendiagramm::vxax},
        {vyay, core::Phasendiagramm::vyay},
    };
    for (const auto& [knopf, diagramm] : kPhasen)
        if (knopf == Sender) PlotPhase(diagramm);
}

void TForm8::xvxPhase1() {
    // The nested Radioclick2 comes back here with xvx checked and plots once; the outer call then
    // plots again, which is harmless because PlotPhase clears Series3 first.
    if (!xvx->isChecked()) xvx->setChecked(true);  // runs Radioclick2 for it, nested
    PlotPhase(core::Phasendiagramm::xvx);
}

// All three tables are handed over, and the rule picks the quantities for the two axes.
void TForm8::PlotPhase(core::Phasendiagramm diagramm) {
    const core::Phasenregel& r = core::RegelFuer(diagramm);
    const bool meter = Meterachsen();
    Diagramm->LeftAxis().SetTitle(QString::fromUtf8(meter ? r.linksMeter : r.linksPixel));
    Diagramm->BottomAxis().SetTitle(QString::fromUtf8(meter ? r.untenMeter : r.untenPixel));
    Series3->Clear();
    for (const core::XY& p : core::Phasenpunkte(Texte(Tabelle1), Texte(tabelle1v), Texte(tabelle1a), r))
        Series3->Add(p.x, p.y, QString(), Qt::red);
}
