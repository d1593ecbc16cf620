// The main window: loading a film, the video window and access to the frame shown.
#include <QFileInfo>
#include <QScrollBar>
#include <QPushButton>
#include <QGroupBox>
#include <QMenu>

#include "core/filmrules.h"
#include "core/framechecks.h"
#include "core/measurement.h"
#include "core/rangebar.h"
#include "platform/messages.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/extrackbar.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit6.h"

namespace core = motra::core;

int TForm1::FilmLength() const { return MediaPlayer1->Length(); }

void TForm1::Film_LadenClick() {
    const QString chosen = motra::ChooseOpenFile(this, QStringLiteral("Videos (*.avi)"));
    if (!chosen.isEmpty()) Filmname = chosen;
    if (Filmname.isEmpty()) return;
    if (!core::HasAviEnding(Filmname.toStdString())) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgKeinAvi));
        return;
    }
    // A running stretch playback would go on stepping a film that is replaced.
    AbspielStopp = true;
    if (!Videoabmessungen()) return;
    Videooeffnen();

    MediaPlayerButtons->setFixedWidth(129);
    Panel1->show();
    Panel6->show();
    Label10->show();
    Film_Laden->hide();
    Panel2->show();

    messung_.Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
    Timer1->start();

    // The film stands at frame 0 since it opened; these seeks only draw it again. One
    // that fails leaves the player on a frame it shows, and the timer puts the bar
    // and the counter where the player is.
    (void)MediaPlayer1->Next();
    (void)MediaPlayer1->Previous();
    Image1->hide();
    ScrollBar1->setValue(0);
    (void)MediaPlayer1->SetPosition(0);
    Filmtrackbar->SetPosition(0);
    motra::Pause(100);

    PlaceMarkersForRange();
    Bildnummer();
    Label9->setText(QString::fromStdString(core::RangeLabel(0, FilmLength())));
    // The film's own rate; the user may still type another (a slow-motion film).
    SpinEdit1->SetValue(core::FrameRateForFilm(MediaPlayer1->FrameRate()));
    setWindowTitle(QString::fromStdString(core::MainCaptionForFilm(Filmname.toStdString())));
}

// The start layout of the range markers and the range bar (the whole film).
void TForm1::PlaceMarkersForRange() {
    Image2->move(core::kStartMarkerBase, Image2->y());
    Image3->move(core::EndMarkerMax(Leistenbreite), Image3->y());
    Bereichsleiste->setGeometry(core::kRangeBarBase, Bereichsleiste->y(), Leistenbreite, Bereichsleiste->height());
}

bool TForm1::Videoabmessungen() {
    QString error;
    if (!MediaPlayer1->Open(Filmname, &error)) {
        motra::ShowMessage(this, error, motra::MessageKind::Warning);
        ResetToNoFilm();
        return false;
    }
    const QRect r = MediaPlayer1->DisplayRect();
    const core::AnalysedSize size = core::AnalysedPictureSize(r.width(), r.height());
    messung_.Videobreite = size.width;
    messung_.Videohoehe = size.height;
    Groessenbeschriftung(QString::fromStdString(size.label));
    FilmVerringert = size.reduced;
    messung_.Anzeigebreite = messung_.Videobreite;
    messung_.Anzeigehoehe = messung_.Videohoehe;
    Bildnummer();
    Suchbereich = {0, 0, messung_.Videobreite, messung_.Videohoehe};
    const int L = FilmLength();
    Filmtrackbar->SetMax(L);
    Image2->Bild = 0;
    Image3->Bild = L;
    ScrollBar1->setMaximum(L);
    ScrollBar2->setMaximum(L);
    ScrollBar3->setMaximum(L);
    ScrollBar2->setValue(0);
    ScrollBar3->setValue(L);
    messung_.Nullpunkt = {0, messung_.Videohoehe};
    // The film stays open: opening it once more for the video window would only
    // index it a second time.
    return true;
}

// A film that could not be opened leaves nothing half open: no film, no panels
// that act on one. The window is back at its start screen: the start picture with
// its "Film Laden" button, the menus that need a film disabled.
void TForm1::ResetToNoFilm() {
    MediaPlayer1->Close();
    Timer1->stop();
    Form3->hide();
    Form3->Panel1->hide();
    Panel1->hide();
    Panel6->hide();
    Label10->hide();
    Panel2->hide();
    Image1->show();
    Film_Laden->show();
    Film_Laden->setEnabled(true);
    for (QMenu* m : {MenueAnzeige, MenueAnalyse, MenueAuswertung}) {
        m->setEnabled(false);
        m->menuAction()->setEnabled(false);
    }
    Filmname.clear();
    messung_.Videobreite = messung_.Videohoehe = 0;
    setWindowTitle(QString::fromUtf8(core::kMainCaptionNoFilm));
}

void TForm1::Videooeffnen() {
    Form3->move(x() + core::kVideoWindowOffsetX, y() + core::kVideoWindowOffsetY);
    const core::Size client = Videofenstergroesse();
    Form3->SetClientSize(client.width, client.height);
    // The window shows the analysed picture at one scale, whatever size the window is;
    // the player draws the whole film into it.
    Form3->Display->SetPictureSize(QSize(messung_.Videobreite, messung_.Videohoehe));
    MediaPlayer1->SetDisplay(Form3->Display);
    if (FilmVerringert) {
        // The corner panel stays as a one-pixel mark of the reduced film.
        Form3->Panel1->setGeometry(Form3->width() - 1, Form3->height() - 1, 1, 1);
        Form3->Panel1->show();
        MediaPlayer1->SetDisplay(Form3->Panel1);
        motra::Pause(100);
        MediaPlayer1->SetDisplay(Form3->Display);
    }
    MediaPlayer1->SetDisplayRect(QRect(0, 0, messung_.Videobreite, messung_.Videohoehe));
    Form3->show();
}

void TForm1::Bildnummer() {
    Label1->setText(QString::fromStdString(core::FrameCounterText(MediaPlayer1->Position(), FilmLength())));
}

void TForm1::Timer1Timer() {
    if (!MediaPlayer1->IsOpen()) return;
    const int p = MediaPlayer1->Position();
    if (p == ScrollBar1->value()) return;
    ScrollBar1->setValue(p);
    Filmtrackbar->SetPosition(p);
    Label1->setText(QString::fromStdString(core::FrameCounterText(ScrollBar1->value(), FilmLength())));
    MediaPlayer1Notify();
}

void TForm1::AutomatischBtnClick() {
    messung_.Eichfaktor = core::kUngeeicht;
    messung_.Nullpunkt = {0, messung_.Videohoehe};
    messung_.Anzeigebreite = messung_.Videobreite;
    messung_.Anzeigehoehe = messung_.Videohoehe;
    Panel2->hide();
    for (QMenu* m : {MenueAnzeige, MenueAnalyse, MenueAuswertung}) {
        m->setEnabled(true);
        m->menuAction()->setEnabled(true);
    }
    Image1->hide();
    Panel7->show();
    Panel10->show();
    Sucheinst->show();
}

void TForm1::MenueFilmladen1Click() {
    messung_.EvalEichfaktor = core::kUngeeicht;
    messung_.Eichfaktor = core::kUngeeicht;
    tabelle1->hide();
    Tabelleleeren();
    Form3->hide();
    Form3->Panel1->hide();
    Form4->hide();
    Form4->Angezeigt = false;
    Form4->imagecreate();
    Panel10->hide();
    Panel7->hide();
    Sucheinst->hide();
    Film_LadenClick();
}

void TForm1::Kontextoeffnen() {
    Videokontext = &Form3->Display->Surface();
    Videokontext->Hold();
    KontextOffen = true;
}

void TForm1::Kontextschliessen() {
    if (Videokontext) Videokontext->Release();
    Videokontext = nullptr;
    KontextOffen = false;
}

uint32_t TForm1::Pixelfarbe(int x, int y) const {
    // Reads go through the held picture only; with none held nothing is drawn.
    if (!KontextOffen || !Videokontext) return motra::FrameSurface::kInvalid;
    return Videokontext->Pixel(x, y);
}

void TForm1::PixelSetzen(int x, int y, uint32_t colour) {
    if (!KontextOffen || !Videokontext) return;
    Videokontext->SetPixel(x, y, colour);
    Form3->Display->SurfaceChanged();
}

QImage TForm1::Bildkopie() const { return Form3->Display->Surface().Copy(messung_.Videobreite, messung_.Videohoehe); }

void TForm1::Filmerscheine() {
    if (!MediaPlayer1->IsOpen()) return;
    const int p = MediaPlayer1->Position();
    const int L = FilmLength();
    // The frame is drawn anew by a step away and back. A step away that fails changes
    // nothing. A step back that fails leaves the player on another frame: whoever
    // depends on the frame reads the player's position (a run then ends).
    if (p == L) {
        if (!MediaPlayer1->SetPosition(p - 1)) return;
        motra::Pause(40);
        (void)MediaPlayer1->Next();
    } else {
        if (!MediaPlayer1->Next()) return;
        motra::Pause(40);
        (void)MediaPlayer1->SetPosition(p);
        motra::Pause(40);
    }
}

void TForm1::Leerbildpruefung(bool mitPiep) {
    if (!KontextOffen) return;
    if (core::LooksBlank([this](int x, int y) { return Pixelfarbe(x, y); })) {
        Filmerscheine();
        if (mitPiep) motra::Beep();
    }
}

void TForm1::Buttonfacepruefung(bool mitPiep) {
    if (!KontextOffen) return;
    if (core::IsButtonFaceA(Pixelfarbe(10, 10))) {
        if (mitPiep) motra::Beep();
        Filmerscheine();
    }
    if (core::IsButtonFaceB(Pixelfarbe(10, 10))) {
        if (mitPiep) motra::Beep();
        Filmerscheine();
    }
}

void TForm1::MediaPlayer1Notify() { Form6->Label3->setText(QString::number(MediaPlayer1->Position())); }
