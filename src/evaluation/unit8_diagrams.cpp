// The evaluation window's diagrams over time, the x-y plot, the point hint and the trend line.
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/diagrams.h"
#include "evaluation/unit8.h"
#include "measurement/messung.h"
#include "platform/chart.h"
#include "platform/stringgrid.h"

namespace core = motra::core;

namespace {

// The button is stored as a pointer to member, so one static table serves every window; RadioClick
// resolves it against its own this.
struct Knopfdiagramm {
    QRadioButton* TForm8::*knopf;
    core::Zeitdiagramm diagramm;
};

QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// A value outside the three enumerators also gets a table, the position table, so callers never
// receive an uninitialised pointer.
motra::TStringGrid* TForm8::Quelle(core::Quelltabelle tabelle) const {
    switch (tabelle) {
        case core::Quelltabelle::Position: return Tabelle1;
        case core::Quelltabelle::Geschwindigkeit: return tabelle1v;
        case core::Quelltabelle::Beschleunigung: return tabelle1a;
    }
    return Tabelle1;
}

// Draws the diagram that belongs to the button passed as Sender. The x-y plot is handed to
// xyDiagr1; a time diagram is looked up in the table below and drawn from its core rule, which
// supplies the source table, columns, axis titles and whether a trend line applies. Chart and zoom
// are reset first, so even a Sender that matches no button leaves an empty chart. refresh also
// calls this directly with the checked button.
void TForm8::RadioClick(QObject* Sender) {
    Diagramm->ClearAll();
    Diagramm->UndoZoom();
    if (Sender == XY) {
        for (QWidget* w : std::initializer_list<QWidget*>{Trendlinie, SpinEdit1, Label1, Label2}) w->hide();
        xyDiagr1();
        return;
    }
    static const Knopfdiagramm kZeitknoepfe[] = {
        {&TForm8::st, core::Zeitdiagramm::st},   {&TForm8::xt, core::Zeitdiagramm::xt},
        {&TForm8::yt, core::Zeitdiagramm::yt},   {&TForm8::vt, core::Zeitdiagramm::vt},
        {&TForm8::vxt, core::Zeitdiagramm::vxt}, {&TForm8::vyt, core::Zeitdiagramm::vyt},
        {&TForm8::at, core::Zeitdiagramm::at},   {&TForm8::axt, core::Zeitdiagramm::axt},
        {&TForm8::ayt, core::Zeitdiagramm::ayt},
    };
    const Knopfdiagramm* k = nullptr;
    for (const Knopfdiagramm& kd : kZeitknoepfe)
        if (this->*kd.knopf == Sender) k = &kd;
    if (!k) return;
    const core::Zeitdiagrammregel& regel = core::RegelFuer(k->diagramm);

    // xyDiagr1 may have left fixed ranges on both axes; without this a time diagram would be drawn
    // into the x-y plot's range.
    Diagramm->LeftAxis().SetAutomatic(true);
    Diagramm->BottomAxis().SetAutomatic(true);
    Trendlinie->show();
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, Label1, Label2}) w->setVisible(regel.trendlinie);
    Diagramm->LeftAxis().SetTitle(Q(Meterachsen() ? regel.linksMeter : regel.linksPixel));
    Diagramm->BottomAxis().SetTitle(Q(regel.unten));

    motra::TStringGrid* quelle = Quelle(regel.tabelle);
    const std::vector<core::XY> punkte = core::Diagrammpunkte(Texte(quelle), regel);
    for (const core::XY& p : punkte) {
        // Series1 takes the measured points in both cases. Series5 takes the same points only
        // where the rule has no trend line; otherwise Trendlinie1 fills it below.
        Series1->Add(p.x, p.y, QString(), Qt::red);
        if (!regel.trendlinie) Series5->Add(p.x, p.y, QString(), Qt::red);
    }
    // A position diagram joins its points through themselves: strength 1.
    if (!regel.trendlinie && !punkte.empty()) SpinEdit1->setValue(1);
    if (regel.trendlinie) Trendlinie1(quelle, regel.ySpalte);

    Diagramm->Repaint();
    // The steps are computed from the axis scales, and automatic scales depend on the points, so
    // this follows the filling of the series.
    ApplyStepRule();
}

void TForm8::ApplyStepRule() {
    Diagramm->LeftAxis().SetIncrement(core::Schrittregel(Diagramm->LeftAxis().Scale()));
    Diagramm->BottomAxis().SetIncrement(core::Schrittregel(Diagramm->BottomAxis().Scale()));
}

// Draws the x-y plot. For a film or a picture the axes get a fixed range computed from the image
// size, calibration factor and origin; for an opened data table there is no image, so the axes
// stay as the caller left them.
void TForm8::xyDiagr1() {
    const motra::Auswertungsquelle quelle = messung_.Auswertungsquelle;
    if (quelle != motra::Auswertungsquelle::Datentabelle) {
        // The film's analysis size (positions are in its pixels however the video
        // window shows it), or the picture as the overlay shows it (not its black border).
        const bool manuell = quelle == motra::Auswertungsquelle::Manuell;
        const int breite = manuell ? messung_.Anzeigebreite : messung_.Videobreite;
        const int hoehe = manuell ? messung_.Anzeigehoehe : messung_.Videohoehe;
        const core::XyBereich b = core::XyFesterBereich(breite, hoehe, messung_.Eichfaktor, messung_.Nullpunkt);
        core::Achsenskala links = Diagramm->LeftAxis().Scale();
        core::Achsenskala unten = Diagramm->BottomAxis().Scale();
        // Both ranges are tried on local copies and reach the chart only if both are accepted, so
        // it never ends up with one fixed and one automatic axis.
        if (core::LinkeAchseFestlegen(links, b.links) && core::UntereAchseFestlegen(unten, b.unten)) {
            Diagramm->LeftAxis().SetScale(links);
            Diagramm->BottomAxis().SetScale(unten);
        } else {
            // A range the chart refuses (a negative factor): both axes automatic, unannounced.
            Diagramm->LeftAxis().SetAutomatic(true);
            Diagramm->BottomAxis().SetAutomatic(true);
        }
    }
    // The nested RadioClick calls xyDiagr1 again, but XY is checked by then, so the recursion ends
    // after one level. The inner call has already plotted the points when the outer one continues;
    // clearing Series3 below keeps them from appearing twice.
    if (!XY->isChecked()) XY->setChecked(true);  // runs RadioClick for XY, nested

    const core::Achsentitel titel = core::XyAchsentitel(messung_.tabelle1.Cell(2, 0).toStdString());
    Diagramm->BottomAxis().SetTitle(Q(titel.unten));
    Diagramm->LeftAxis().SetTitle(Q(titel.links));
    Series3->Clear();
    for (const core::XY& p : core::XyPunkte(Texte(Tabelle1))) Series3->Add(p.x, p.y, QString(), Qt::red);
    ApplyStepRule();
}

// Redraws by calling the handler of the checked button directly, because setChecked on a button
// that is already checked emits no signal. With no button checked nothing is redrawn.
void TForm8::refresh() {
    // In the phase-space view the plot on screen is a phase plot, and only its buttons
    // are shown: a corrected cell or a double click redraws that plot (keeping a zoom,
    // as every phase-space action does) rather than a hidden diagram button's.
    if (Phasenraum1->isChecked()) {
        for (QRadioButton* b : {xvx, yvy, va, vxax, vyay}) {
            if (b->isChecked()) {
                Radioclick2(b);
                return;
            }
        }
        // Stops here even if no phase button is checked, since a hidden diagram button may still
        // hold its mark.
        return;
    }
    for (QRadioButton* b : {XY, xt, yt, vxt, vyt, vt, axt, ayt, at, st}) {
        if (b->isChecked()) {
            RadioClick(b);
            return;
        }
    }
}

void TForm8::DiagrammDblClick() { refresh(); }

// Shows the clicked point's values in the current locale, without group separators. Fifteen
// significant digits hide binary rounding: a stored 0.1 + 0.2 reads as 0.3 with the locale's
// decimal sign.
void TForm8::DiagrammClickSeries(motra::ChartSeries* Series, int ValueIndex) {
    QLocale zahl;
    zahl.setNumberOptions(QLocale::OmitGroupSeparator);
    const double x = Series->XValue(ValueIndex);
    const double y = Series->YValue(ValueIndex);
    Diagramm->SetShowHint(true);
    Diagramm->SetHint(QStringLiteral("Abszisse: ") + zahl.toString(x, 'g', 15) + QLatin1Char('\n') +
                      QStringLiteral("Ordinate: ") + zahl.toString(y, 'g', 15));
}

// Recomputes the trend line for one column of the given table, with SpinEdit1's value as strength.
// Clearing first lets it run on each change of strength without stacking lines.
void TForm8::Trendlinie1(motra::TStringGrid* Tabelle, int Spalte) {
    Series5->Clear();
    for (const core::XY& p : core::Trendlinie(Texte(Tabelle), Spalte, SpinEdit1->value()))
        Series5->Add(p.x, p.y, QString(), Qt::red);
}

// The button's caption is the only record of the state: while it reads kTrendlinieAus the line is
// shown and a click hides it. The points stay in Series5, so showing it again needs no
// recalculation.
void TForm8::TrendlinieClick() {
    if (Trendlinie->text() == Q(core::kTrendlinieAus)) {
        Series5->SetActive(false);
        Trendlinie->setText(Q(core::kTrendlinieAn));
    } else {
        Trendlinie->setText(Q(core::kTrendlinieAus));
        Series5->SetActive(true);
    }
}

// Columns 1 to 3 of the velocity and acceleration tables feed the t, x and y diagrams in that
// order. Position diagrams are not listed, so RadioClick's setValue(1) for them cannot replace the
// points it has just put into Series5.
void TForm8::SpinEdit1Change() {
    const std::pair<QRadioButton*, std::pair<motra::TStringGrid*, int>> kTrend[] = {
        {vt, {tabelle1v, 1}}, {vxt, {tabelle1v, 2}}, {vyt, {tabelle1v, 3}},
        {at, {tabelle1a, 1}}, {axt, {tabelle1a, 2}}, {ayt, {tabelle1a, 3}},
    };
    for (const auto& [knopf, quelle] : kTrend) {
        if (knopf->isChecked()) {
            Trendlinie1(quelle.first, quelle.second);
            return;
        }
    }
}
