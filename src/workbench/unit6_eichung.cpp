// The manual panel: calibrating the overlay, moving the origin and the pointer shapes.
#include <QPushButton>

#include "core/calibration.h"
#include "core/manual.h"
#include "measurement/messung.h"
#include "platform/messages.h"
#include "platform/screencursors.h"
#include "platform/waitloop.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"

namespace core = motra::core;

bool TForm6::Punktabwarten(core::Eichschritt schritt, int slot, int& punktX) {
    motra::SetScreenCursorSlot(slot);
    Eichschritt = schritt;
    punktX = core::kErwartet;
    const bool beendet = motra::WarteBis([&] { return punktX != core::kErwartet; });
    return beendet && punktX != core::kAufgegeben && !abgebrochen_;
}

void TForm6::kalibrierenBtnClick() {
    if (laeuft_) return;
    KalibrierungGefragt = true;
    motra::Messung& m = messung_;
    m.Eichungbeginnen(motra::Eichart::Massstab);
    const int hoehe = height();
    SetHoehe(1);  // the panel no longer covers the overlay
    laeuft_ = true;
    abgebrochen_ = false;
    // Ends the calibration. Without success everything is as it was; after the panel
    // closed meanwhile its closing has set everything and nothing is touched.
    auto beenden = [&](bool erfolg) {
        laeuft_ = false;
        if (abgebrochen_) {
            m.Eichungaufgeben();
            return;
        }
        if (!erfolg) m.Eichungzuruecknehmen();
        Eichschritt = core::Eichschritt::Keiner;
        Zeigerzuruecksetzen();
        SetHoehe(hoehe);
    };

    motra::ShowMessage(this, QString::fromUtf8(core::kMsgManuellEichungAnfang), motra::MessageKind::Information);
    if (abgebrochen_ ||
        !Punktabwarten(core::Eichschritt::ErsterPunkt, motra::kCursorErsterPunkt, EichpunktManuell1.x) ||
        !Punktabwarten(core::Eichschritt::ZweiterPunkt, motra::kCursorZweiterPunkt, EichpunktManuell2.x)) {
        beenden(false);
        return;
    }
    Zeigerzuruecksetzen();
    Eichschritt = core::Eichschritt::Keiner;
    const std::optional<double> laenge = Form5->Laengeabfragen(false);
    if (!laenge || abgebrochen_ || *laenge == core::kAufgegeben) {
        beenden(false);
        return;
    }
    const std::optional<double> faktor = core::Eichfaktor(*laenge, EichpunktManuell1, EichpunktManuell2);
    if (!faktor) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgManuellEichungFehler), motra::MessageKind::Information);
        beenden(false);
        return;
    }
    m.Eichfaktor = *faktor;
    m.EvalEichfaktor = *faktor;
    // Only rescaled: the origin stays. A conversion that fails leaves the rows and,
    // with them, the factor they were measured with. Its message is the main
    // window's, as in the automatic calibration.
    if (!m.Eichunguebernehmen()) {
        motra::ShowMessage(Form1, QString::fromUtf8(core::kMsgUmrechnungFehler));
        beenden(false);
        return;
    }
    beenden(true);
}

void TForm6::NullpunktBtnClick() {
    if (laeuft_) return;
    KalibrierungGefragt = true;
    motra::Messung& m = messung_;
    const int hoehe = height();
    SetHoehe(1);
    laeuft_ = true;
    abgebrochen_ = false;
    m.Eichungbeginnen(motra::Eichart::Nullpunkt);
    // No message: the origin cursor alone asks for the click.
    const bool geklickt = Punktabwarten(core::Eichschritt::Nullpunkt, motra::kCursorNullpunkt, m.Nullpunkt.x);
    laeuft_ = false;
    if (!geklickt) {
        m.Eichungzuruecknehmen();
        Eichschritt = core::Eichschritt::Keiner;
        if (abgebrochen_) return;
        Zeigerzuruecksetzen();
        SetHoehe(hoehe);
        return;
    }
    Zeigerzuruecksetzen();
    Eichschritt = core::Eichschritt::Keiner;
    // A conversion that fails leaves the rows; the origin they were measured from stays.
    if (!m.Eichunguebernehmen()) motra::ShowMessage(Form1, QString::fromUtf8(core::kMsgEichungFehler));
    SetHoehe(hoehe);
}

void TForm6::Abbrechen() {
    if (!laeuft_) return;
    abgebrochen_ = true;
    for (int* x : {&EichpunktManuell1.x, &EichpunktManuell2.x, &messung_.Nullpunkt.x})
        if (*x == core::kErwartet) *x = core::kAufgegeben;
    // A length being typed ends too; the entry refuses every negative length, so
    // this value can only come from here.
    if (Form5->Streckenlaenge == 0.0 && Form5->isVisible()) Form5->Streckenlaenge = core::kAufgegeben;
    Eichschritt = core::Eichschritt::Keiner;
    motra::WartenPruefen();
}

void TForm6::Zeigerzuruecksetzen() { motra::SetScreenCursorDefault(); }

void TForm6::Image1Click() { Form7->setCursor(motra::ProgrammCursor(motra::kCursorZeiger1)); }
void TForm6::Image2Click() { Form7->setCursor(motra::ProgrammCursor(motra::kCursorZeiger2)); }
void TForm6::Image3Click() { Form7->setCursor(motra::ProgrammCursor(motra::kCursorZeiger3)); }
