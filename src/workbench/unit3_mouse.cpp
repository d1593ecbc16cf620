// The video window: what a mouse button does on it, and the search rectangle.
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "core/calibration.h"
#include "core/searchrect.h"
#include "measurement/messung.h"
#include "platform/cursorclip.h"
#include "platform/messages.h"
#include "platform/screencursors.h"
#include "platform/sound.h"
#include "platform/waitloop.h"
#include "workbench/forms.h"
#include "workbench/rahmenband.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"

namespace core = motra::core;

void TForm3::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    FormMouseDown(e->button(), p.x(), p.y());
}

void TForm3::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    FormMouseMove(p.x(), p.y());
}

void TForm3::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    FormMouseUp(e->button(), p.x(), p.y());
}

void TForm3::FormMouseDown(Qt::MouseButton button, int X, int Y) {
    if (button == Qt::RightButton) {
        // One frame on; a seek past the end, or to a frame the player cannot show,
        // does nothing (the timer keeps the bar where the player is).
        (void)Form1->MediaPlayer1->SetPosition(Form1->MediaPlayer1->Position() + 1);
        return;
    }
    if (RahmenScharf) {
        Rahmen = {X, Y, X, Y};
        RahmenZiehen = true;
        Rahmenband->Zeigen(QPoint(X, Y), QPoint(X, Y));
        return;
    }
    // Points are picture pixels, whatever size the window shows the picture at.
    const QPoint b = Display->PictureAt(QPoint(X, Y));
    switch (Form1->Eichschritt) {
        case core::Eichschritt::ErsterPunkt: Eichpunkt1 = {b.x(), b.y()}; break;
        case core::Eichschritt::ZweiterPunkt: Eichpunkt2 = {b.x(), b.y()}; break;
        case core::Eichschritt::Nullpunkt: messung_.Nullpunkt = {b.x(), b.y()}; break;
        case core::Eichschritt::Keiner: break;
    }
    motra::WartenPruefen();
    // While a calibration runs a click is a point, never a colour pick.
    if (!Form1->EichungLaeuft) {
        Klickpunkt = b;
        Form1->clickfarbe();
    }
}

void TForm3::FormMouseMove(int X, int Y) {
    if (!RahmenZiehen) return;
    Rahmen.Rechts = X;
    Rahmen.Unten = Y;
    Rahmenband->Zeigen(QPoint(Rahmen.Links, Rahmen.Oben), QPoint(X, Y));
}

void TForm3::Rahmenbereit() {
    RahmenScharf = true;
    RahmenZiehen = false;
    Form1->suchbereicheinschraenken->setEnabled(false);
    motra::SetScreenCursor(Qt::CrossCursor);
    const QRect g = frameGeometry();
    motra::CursorClip::Confine(motra::RectFromEdges(g.left(), g.top(), g.left() + g.width(), g.top() + g.height()),
                               this);
}

void TForm3::Rahmenabbrechen() {
    if (!RahmenScharf) return;
    RahmenScharf = false;
    RahmenZiehen = false;
    Rahmenband->Entfernen();
    motra::SetScreenCursorDefault();
    motra::CursorClip::Release();
    Form1->suchbereicheinschraenken->setEnabled(true);
}

void TForm3::FormMouseUp(Qt::MouseButton, int, int) {
    if (!RahmenScharf) return;
    const bool gezogen = RahmenZiehen;
    Rahmenabbrechen();
    // A release without a band (a right click while armed) only ends the armed
    // state: there is no new rectangle to offer, and the area in force stays.
    if (!gezogen) return;
    core::Bereich r = core::RahmenOrdnen(Rahmen);
    if (Display->Scaled()) {
        // The band was drawn on the picture as shown; the search area is in picture pixels.
        motra::Beep(motra::BeepKind::Type1);
        const QRect g = Display->PictureRect();
        const QSize bild = Display->Surface().Size();
        r = core::AusAnzeige(r, {g.x(), g.y(), g.width(), g.height()}, bild.width(), bild.height());
    }
    if (motra::AskYesNo(this, QString::fromStdString(core::SuchbereichBestaetigung(r)),
                        motra::MessageKind::Information)) {
        Form1->Suchbereich = r;
    } else {
        Form1->Suchbereich = {0, 0, messung_.Videobreite, messung_.Videohoehe};
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgGanzerBildbereich));
    }
}

void TForm3::hideEvent(QHideEvent* e) {
    // A window that goes away takes an armed rectangle with it; the pointer is free again.
    Rahmenabbrechen();
    motra::WartenPruefen();
    QWidget::hideEvent(e);
}
