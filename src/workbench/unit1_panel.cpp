// The main window: the film control panel (stepping, the analysed range with its
// two markers, the frame rate and the playback of the analysed range).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/filmrules.h"
#include "core/playbackclock.h"
#include "core/rangebar.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "workbench/extrackbar.h"
#include "workbench/unit1.h"

namespace core = motra::core;

// ---------------------------------------------------------------- the handlers

int TForm1::Bildrate() const { return SpinEdit1->Value(); }

// The one writer of the start frame S: the start marker's Bild, the start mirror, the
// range bar (from S to the end frame) and the range label. The marker itself is
// placed by the caller.
void TForm1::Startbildsetzen(int S) {
    const int L = FilmLength();
    const int W = Leistenbreite;
    const int E = Image3->Bild;
    Image2->Bild = S;
    Bereichsleiste->setGeometry(core::RangeBarLeftForFrame(S, W, L), Bereichsleiste->y(),
                                core::RangeBarWidth(S, E, W, L), Bereichsleiste->height());
    Label9->setText(QString::fromStdString(core::RangeLabel(S, E)));
    ScrollBar2->setValue(S);
}

// The one writer of the end frame E; the range bar keeps its left edge.
void TForm1::Endbildsetzen(int E) {
    const int L = FilmLength();
    const int W = Leistenbreite;
    const int S = Image2->Bild;
    Image3->Bild = E;
    Bereichsleiste->resize(core::RangeBarWidth(S, E, W, L), Bereichsleiste->height());
    Label9->setText(QString::fromStdString(core::RangeLabel(S, E)));
    ScrollBar3->setValue(E);
}

void TForm1::starteinschraenken(int left) {
    const int S = core::FrameFromStartMarker(left, Leistenbreite, FilmLength());
    Filmtrackbar->SetPosition(S);  // the shown frame follows the marker
    Startbildsetzen(S);
}

void TForm1::endeeinschraenken(int left) {
    const int E = core::FrameFromEndMarker(left, Leistenbreite, FilmLength());
    Filmtrackbar->SetPosition(E);
    Endbildsetzen(E);
}

void TForm1::MarkerDragOver(TMarkerImage* marker, QPoint globalPos) {
    const int L = FilmLength();
    if (L <= 0) return;
    const QPoint pp = Panel1->mapFromGlobal(globalPos);
    if (!Panel1->rect().contains(pp)) return;
    // Only the marker itself, the panel's background, the range bar and the
    // position bar take part in a drag; over anything else the marker stays.
    QWidget* under = Panel1->childAt(pp);
    const bool overSelf = under == marker;
    const bool accepting = overSelf || under == nullptr || under == Bereichsleiste || under == Filmtrackbar ||
                           (under && Filmtrackbar->isAncestorOf(under));
    if (!accepting) return;
    int& griff = marker == Image2 ? StartmarkerGriff : EndmarkerGriff;
    if (griff == -1) {
        if (!overSelf) return;
        griff = pp.x() - marker->x();
    }
    const int candidate = pp.x() - griff;
    const int W = Leistenbreite;
    if (marker == Image2) {
        switch (core::StartMarkerCandidate(candidate, Image3->Bild, W, L)) {
            case core::DragVerdict::ClampLow:
                // Past the bound the marker stands at it and the frame is the bound's
                // (S = 0), however far the last report inside the bounds lay.
                Image2->move(core::StartMarkerMin(), Image2->y());
                starteinschraenken(core::StartMarkerMin());
                break;
            case core::DragVerdict::Accept:
                Image2->move(candidate, Image2->y());
                starteinschraenken(candidate);
                break;
            default: break;
        }
    } else {
        switch (core::EndMarkerCandidate(candidate, Image2->x(), W, L, !overSelf)) {
            case core::DragVerdict::ClampHigh:
                Image3->move(core::EndMarkerMax(W), Image3->y());
                endeeinschraenken(core::EndMarkerMax(W));  // E = L
                break;
            case core::DragVerdict::Accept:
                Image3->move(candidate, Image3->y());
                endeeinschraenken(candidate);
                break;
            default: break;
        }
    }
}

void TForm1::Image2EndDrag() {
    Image2->move(core::StartMarkerLeftAfterDrop(Bereichsleiste->x()), Image2->y());
    StartmarkerGriff = -1;
}

void TForm1::Image3EndDrag() {
    Image3->move(core::EndMarkerLeftAfterDrop(Bereichsleiste->x(), Bereichsleiste->width()), Image3->y());
    EndmarkerGriff = -1;
}

bool TForm1::Bildzeigen(int frame) {
    if (MediaPlayer1->SetPosition(frame)) return true;
    // The bar follows the player back; it then seeks nothing.
    Filmtrackbar->SetPosition(MediaPlayer1->Position());
    return false;
}

// One frame back or forward: the bar keeps its position within 0 ... L, so at
// either end the player is only sought to the same frame again.
void TForm1::Einzelbildschritt(int delta) {
    if (!MediaPlayer1->IsOpen()) return;
    Filmtrackbar->SetPosition(Filmtrackbar->Position() + delta);
    Bildzeigen(Filmtrackbar->Position());
    Bildnummer();
}

void TForm1::SpeedButton3MouseDown() { Einzelbildschritt(-1); }

void TForm1::SpeedButton4MouseDown() { Einzelbildschritt(1); }

void TForm1::SpeedButton5Click() {
    const int L = FilmLength();
    if (L <= 0) return;
    const int P = Filmtrackbar->Position();
    if (!core::StartFrameAllowed(P, Image3->Bild)) {
        motra::Sound(motra::SoundKind::Fehler2);
        return;
    }
    Image2->move(core::StartMarkerLeftForFrame(P, Leistenbreite, L), Image2->y());
    Startbildsetzen(P);
}

void TForm1::SpeedButton6Click() {
    const int L = FilmLength();
    if (L <= 0) return;
    const int P = Filmtrackbar->Position();
    if (!core::EndFrameAllowed(P, Image2->Bild)) {
        motra::Sound(motra::SoundKind::Fehler2);
        return;
    }
    Image3->move(core::EndMarkerLeftForFrame(P, Leistenbreite, L), Image3->y());
    Endbildsetzen(P);
}

void TForm1::FilmtrackbarChange() {
    Bildnummer();
    // While the player plays by its own button, the timer moves the bar along
    // with the film, and the bar must not pull the player back. A bar that only
    // follows the player (the timer's mirror) seeks nothing: drawing the frame shown
    // once more would wipe the marks an analysis has just set on it.
    if (MediaPlayer1->GetMode() != motra::MediaPlayer::Mode::Playing &&
        Filmtrackbar->Position() != MediaPlayer1->Position())
        Bildzeigen(Filmtrackbar->Position());
}

void TForm1::BitBtn1Click() { Bildzeigen(Image2->Bild); }

void TForm1::SpinEdit1KeyPress(QChar key) {
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) SpinEdit1->ZifferGetippt = true;
}

void TForm1::SpinEdit1Change() {
    if (SpinEdit1->Text().isEmpty() && !SpinEdit1->ZifferGetippt) SpinEdit1->SetText(QStringLiteral("1"));
    SpinEdit1->ZifferGetippt = false;
}

void TForm1::SpeedButton2Click() {
    if (!MediaPlayer1->IsOpen() || AbspielLaeuft) return;
    AbspielStopp = false;
    AbspielLaeuft = true;
    SpeedButton2->hide();
    SpeedButton1->show();
    // A stretch whose start frame the player cannot show is not played; a frame on
    // the way that it cannot show ends the playback there.
    const bool amStart = Bildzeigen(Image2->Bild);
    // The frames are paced by the clock, not by a pause after each: seeking and
    // drawing take their share of every frame's time.
    QElapsedTimer uhr;
    uhr.start();
    const auto jetzt = [&uhr] { return uhr.nsecsElapsed() / 1e6; };
    core::PlaybackClock takt(jetzt(), Bildrate());
    for (int k = 1; amStart; ++k) {
        // The frame shown stays until the next one is due; the rate is read at every
        // step, so a new rate takes effect at once.
        const double faellig = takt.DueMs(k, Bildrate());
        // Pause waits more than its count: one less gives the time left; a frame due
        // already only lets the pending events through (a count below 0).
        motra::Pause(core::PlaybackClock::WaitMs(faellig, jetzt()) - 1);
        if (AbspielStopp || motra::ProgramClosing() || !MediaPlayer1->IsOpen()) break;
        // Reaching or passing the end frame ends the playback, so moving the end
        // marker below the position cannot leave it running for ever.
        if (MediaPlayer1->Position() >= Image3->Bild) break;
        if (!Bildzeigen(MediaPlayer1->Position() + 1)) break;
        ScrollBar1->setValue(MediaPlayer1->Position());
        Filmtrackbar->SetPosition(MediaPlayer1->Position());
    }
    SpeedButton2->show();
    SpeedButton1->hide();
    AbspielLaeuft = false;
}

void TForm1::SpeedButton1Click() { AbspielStopp = true; }

bool TForm1::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }
