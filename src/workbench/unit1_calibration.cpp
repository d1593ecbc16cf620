// The main window: the automatic calibration and the conversions of the rows
// already measured when the factor or the origin changes.
#include <QPushButton>

#include "core/calibration.h"
#include "core/framechecks.h"
#include "core/searchrect.h"
#include "platform/cursorclip.h"
#include "platform/messages.h"
#include "platform/screencursors.h"
#include "platform/stringgrid.h"
#include "platform/waitloop.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit5.h"

namespace core = motra::core;

namespace {

std::vector<core::Koordinatenzeile> Koordinaten(const motra::TStringGrid* t) {
    std::vector<core::Koordinatenzeile> rows;
    for (int r = 1; r < t->RowCount(); ++r) rows.push_back({t->Cell(1, r).toStdString(), t->Cell(2, r).toStdString()});
    return rows;
}

void Eintragen(motra::TStringGrid* t, const std::vector<core::Koordinatenzeile>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        t->SetCell(1, r, QString::fromStdString(rows[i].x));
        t->SetCell(2, r, QString::fromStdString(rows[i].y));
    }
}

}  // namespace

bool TForm1::Tabelleumrechnen(int altX0, int altY0) {
    const auto converted = core::Tabelleumrechnen(Koordinaten(tabelle1), Eichfaktoralt, Eichfaktor,
                                                  {altX0, altY0}, Nullpunkt);
    if (!converted) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgUmrechnungFehler));
        return false;
    }
    Eintragen(tabelle1, *converted);
    return true;
}

bool TForm1::Nullpunktumrechnen() {
    const auto converted = core::Nullpunktumrechnen(Koordinaten(tabelle1), Eichfaktor, NullpunktAlt, Nullpunkt);
    if (!converted) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgEichungFehler));
        return false;
    }
    Eintragen(tabelle1, *converted);
    return true;
}

bool TForm1::Eichklickabwarten(int schritt, int cursorSlot, int& punktX) {
    motra::SetScreenCursorSlot(cursorSlot);
    Eichschritt = schritt;
    punktX = -1;
    const QRect g = Form3->frameGeometry();
    const core::Bereich r = core::EichklickRahmen(g.x(), g.y(), g.width(), g.height());
    motra::CursorClipGuard clip(motra::RectFromEdges(r.Links, r.Oben, r.Rechts, r.Unten), Form3);
    // A video window that goes away (another film loaded meanwhile) cannot be clicked.
    const bool geklickt = motra::WarteBis([&] { return punktX != -1 || !Form3->isVisible(); }) && punktX != -1;
    motra::SetScreenCursorDefault();
    Eichschritt = 0;
    return geklickt;
}

void TForm1::EichenBtnClick() {
    const double faktorVorher = Eichfaktor;
    const double evalVorher = EvalEichfaktor;
    const double altVorher = Eichfaktoralt;
    const core::Point nullVorher = Nullpunkt;
    EichenBtn->setEnabled(false);
    EichungLaeuft = 1;
    Eichfaktoralt = Eichfaktor;
    // Ends the calibration; without success everything it touched is as before.
    auto beenden = [&](bool erfolg) {
        if (!erfolg) {
            Eichfaktor = faktorVorher;
            EvalEichfaktor = evalVorher;
            Eichfaktoralt = altVorher;
            Nullpunkt = nullVorher;
        }
        motra::SetScreenCursorDefault();
        motra::CursorClip::Release();
        Eichschritt = 0;
        VideofensterNormalgroesse();
        EichungLaeuft = 0;
        EichenBtn->setEnabled(true);
    };

    // The film at the size it is analysed at: a click gives picture pixels.
    VideofensterAnalysegroesse();
    Form3->show();
    Form3->raise();
    Form3->update();
    Filmerscheine();

    motra::ShowMessage(this, QString::fromUtf8(core::kMsgEichungAnfang));
    const motra::FrameSurface& bild = Form3->Display->Surface();
    if (core::LooksBlank([&](int x, int y) { return bild.Pixel(x, y); })) Filmerscheine();

    if (!Eichklickabwarten(1, motra::kCursorErsterPunkt, Form3->Eichpunkt1.x) ||
        !Eichklickabwarten(2, motra::kCursorZweiterPunkt, Form3->Eichpunkt2.x)) {
        beenden(false);
        return;
    }
    const std::optional<double> laenge = Form5->Laengeabfragen(true);
    if (!laenge) {
        beenden(false);
        return;
    }
    const std::optional<double> faktor = core::Eichfaktor(*laenge, Form3->Eichpunkt1, Form3->Eichpunkt2);
    if (!faktor) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgEichungFehler));
        beenden(false);
        return;
    }
    Eichfaktor = *faktor;
    EvalEichfaktor = Eichfaktor;
    const core::Point nullAlt = Nullpunkt;
    if (motra::AskYesNo(this, QString::fromUtf8(core::kFrageNullpunkt), motra::MessageKind::Information)) {
        if (!Eichklickabwarten(3, motra::kCursorNullpunkt, Nullpunkt.x)) {
            beenden(false);
            return;
        }
    }
    // A conversion that fails leaves the rows as they were; the factor and origin
    // they were measured with then stay too, so the table never mixes two scales.
    const bool umgerechnet = tabelle1->RowCount() < 3 || Tabelleumrechnen(nullAlt.x, nullAlt.y);
    beenden(umgerechnet);
    if (!umgerechnet) return;
    const auto kopf = core::CalibratedHeaderTexts();
    tabelle1->SetCell(1, 0, QString::fromStdString(kopf[1]));
    tabelle1->SetCell(2, 0, QString::fromStdString(kopf[2]));
}
