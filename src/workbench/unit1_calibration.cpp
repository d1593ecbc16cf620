// The main window: the automatic calibration ("Kalibrierung"), one calibration of the
// shared measurement from its beginning to its commit or roll back.
#include <QPushButton>

#include "core/calibration.h"
#include "core/framechecks.h"
#include "core/searchrect.h"
#include "platform/cursorclip.h"
#include "platform/messages.h"
#include "platform/screencursors.h"
#include "platform/waitloop.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit5.h"

namespace core = motra::core;

bool TForm1::Eichklickabwarten(core::Eichschritt schritt, int cursorSlot, int& punktX) {
    motra::SetScreenCursorSlot(cursorSlot);
    Eichschritt = schritt;
    punktX = core::kErwartet;
    const QRect g = Form3->frameGeometry();
    const core::Bereich r = core::EichklickRahmen(g.x(), g.y(), g.width(), g.height());
    motra::CursorClipGuard clip(motra::RectFromEdges(r.Links, r.Oben, r.Rechts, r.Unten), Form3);
    // A video window that goes away (another film loaded meanwhile) cannot be clicked.
    const bool geklickt =
        motra::WarteBis([&] { return punktX != core::kErwartet || !Form3->isVisible(); }) && punktX != core::kErwartet;
    motra::SetScreenCursorDefault();
    Eichschritt = core::Eichschritt::Keiner;
    return geklickt;
}

void TForm1::EichenBtnClick() {
    motra::Messung& m = messung_;
    EichenBtn->setEnabled(false);
    EichungLaeuft = true;
    m.Eichungbeginnen(motra::Eichart::Massstab);
    // Ends the calibration; without success everything it touched is as before.
    auto beenden = [&](bool erfolg) {
        if (!erfolg) m.Eichungzuruecknehmen();
        motra::SetScreenCursorDefault();
        motra::CursorClip::Release();
        Eichschritt = core::Eichschritt::Keiner;
        VideofensterNormalgroesse();
        EichungLaeuft = false;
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

    if (!Eichklickabwarten(core::Eichschritt::ErsterPunkt, motra::kCursorErsterPunkt, Form3->Eichpunkt1.x) ||
        !Eichklickabwarten(core::Eichschritt::ZweiterPunkt, motra::kCursorZweiterPunkt, Form3->Eichpunkt2.x)) {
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
    m.Eichfaktor = *faktor;
    m.EvalEichfaktor = m.Eichfaktor;
    if (motra::AskYesNo(this, QString::fromUtf8(core::kFrageNullpunkt), motra::MessageKind::Information)) {
        if (!Eichklickabwarten(core::Eichschritt::Nullpunkt, motra::kCursorNullpunkt, m.Nullpunkt.x)) {
            beenden(false);
            return;
        }
    }
    // A conversion that fails leaves the rows as they were, and the factor and
    // origin they were measured with then stay too, so the table never mixes two
    // scales.
    if (!m.Eichunguebernehmen(core::EichungRechnetZeilenUm(m.tabelle1.RowCount()))) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgUmrechnungFehler));
        beenden(false);
        return;
    }
    beenden(true);
}
