// The main window: the search settings, the still-frame analysis ("Bildanalyse")
// and the film analysis ("Filmanalyse") with its two strategies, the second search
// and the colour adoption.
//
// Every search reads the frame as the player drew it (the held FrameSurface), never
// the marks drawn on the video window, so a white cross of the last frame is never
// found nor adopted as a colour.
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>

#include "core/colour.h"
#include "core/filmrules.h"
#include "core/search.h"
#include "core/searchrect.h"
#include "platform/messages.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/canvasimage.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"

namespace core = motra::core;

namespace {

// Colour values of the marks (red in the lowest byte).
constexpr uint32_t kRot = core::Farbwert({255, 0, 0});
constexpr uint32_t kGelb = core::Farbwert({255, 255, 0});
constexpr uint32_t kAqua = core::Farbwert({0, 255, 255});
constexpr uint32_t kSchwarz = 0;
constexpr uint32_t kWeiss = core::Farbwert({255, 255, 255});
constexpr uint32_t kGrau = core::Farbwert({128, 128, 128});

constexpr const char* kMsgKeineFarbe =
    "Sie haben noch keine Farbe1 gewählt. Bitte klicken Sie auf dem Videofenster auf das zu verfolgende Objekt.";

// Colour value of a picture word (red in bits 16-23) for the result picture.
uint32_t WertAusArgb(uint32_t argb) { return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16); }

QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi, int value, QRect at) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(lo, hi);
    s->setValue(value);
    s->setGeometry(at);
    return s;
}

QLabel* Text(QWidget* parent, const QString& text, QPoint at) {
    auto* l = new QLabel(text, parent);
    l->move(at);
    l->adjustSize();
    return l;
}

// A checkable menu item whose handler decides the check mark itself: the toggle Qt
// makes before the click is undone first.
template <class Handler>
void ConnectOwnCheck(QAction* a, TForm1* form, Handler h) {
    QObject::connect(a, &QAction::triggered, form, [a, form, h] {
        a->setChecked(!a->isChecked());
        (form->*h)();
    });
}

// The two display items under the search areas menu: clicking one toggles its
// check; the menu's own check follows, cleared only when neither item stays on.
void SuchgebietAnzeigeUmschalten(QAction* item, const QAction* andere, QMenu* menue) {
    if (item->isChecked()) {
        item->setChecked(false);
        if (!andere->isChecked()) menue->menuAction()->setChecked(false);
    } else {
        item->setChecked(true);
        menue->menuAction()->setChecked(true);
    }
}

}  // namespace

core::Begrenzung TForm1::VollsucheFarbe1(const core::Bildansicht& bild) const {
    const bool rot = MenueAnzeigegefundenePixel->isChecked();
    return core::Vollsuche(bild, Suchbereich, core::Farbfenster(core::FarbeAus(Suchfarbe1), Toleranz1),
                           messung_.Videobreite, messung_.Videohoehe, [&](int x, int y) {
                               if (rot) Form4->Pixel(x, y, kRot);
                           });
}

// --- settings

void TForm1::BuildSearchSettings() {
    RadioGroup2 = new QGroupBox(Sucheinst);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(8, 20, 174, 62);
    RadioGroup2Einfach = new QRadioButton(QStringLiteral("Einfach"), RadioGroup2);
    RadioGroup2Einfach->setObjectName(QStringLiteral("RadioGroup2Einfach"));
    RadioGroup2Einfach->setGeometry(8, 8, 160, 22);
    RadioGroup2Vorherbest = new QRadioButton(QStringLiteral("Position vorherbest."), RadioGroup2);
    RadioGroup2Vorherbest->setObjectName(QStringLiteral("RadioGroup2Vorherbest"));
    RadioGroup2Vorherbest->setGeometry(8, 32, 160, 22);
    RadioGroup2Vorherbest->setChecked(true);
    for (QRadioButton* b : {RadioGroup2Einfach, RadioGroup2Vorherbest})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioGroup2Click();
        });

    Label15 = Text(Sucheinst, QStringLiteral("Mögl. Abweichung:"), QPoint(10, 94));
    Label15->setObjectName(QStringLiteral("Label15"));
    SpinEdit2 = Spin(Sucheinst, "SpinEdit2", 0, 500, 60, QRect(124, 90, 58, 24));

    Panel9 = new QFrame(Sucheinst);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setGeometry(8, 124, 174, 100);
    Panel9->setFrameShape(QFrame::Panel);
    Panel9->setFrameShadow(QFrame::Sunken);
    CheckBox10 = new QCheckBox(QStringLiteral("gezielte Zweitsuche"), Panel9);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox10->setGeometry(6, 6, 164, 20);
    connect(CheckBox10, &QCheckBox::clicked, this, &TForm1::CheckBox10Click);
    Label16 = Text(Panel9, QStringLiteral("Zweittoleranz:"), QPoint(6, 38));
    Label16->setObjectName(QStringLiteral("Label16"));
    Zweit_Toleranz = Spin(Panel9, "Zweit_Toleranz", 0, 255, 60, QRect(110, 34, 58, 24));
    Label17 = Text(Panel9, QStringLiteral("Objektgrösse:"), QPoint(6, 68));
    Label17->setObjectName(QStringLiteral("Label17"));
    SpinEdit3 = Spin(Panel9, "SpinEdit3", 0, 500, 16, QRect(110, 64, 58, 24));
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Zweit_Toleranz, Label17, SpinEdit3}) w->hide();

    ScrollBarBremse = new QScrollBar(Qt::Horizontal, Sucheinst);
    ScrollBarBremse->setObjectName(QStringLiteral("ScrollBarBremse"));
    ScrollBarBremse->setRange(0, 1000);
    ScrollBarBremse->setValue(0);
    ScrollBarBremse->setToolTip(QStringLiteral("Verlangsamung der Suche"));
    ScrollBarBremse->hide();
}

void TForm1::BuildAnalyseMenu() {
    connect(FilmAnalyseBtn, &QPushButton::clicked, this, &TForm1::FilmAnalyseBtnClick);
    MenueStarteinstellungen = MenueAnalyse->addAction(QStringLiteral("&Starteinstellungen"));
    MenueStarteinstellungen->setObjectName(QStringLiteral("MenueStarteinstellungen"));
    MenueStarteinstellungen->setCheckable(true);
    MenueProfieinstellungen = MenueAnalyse->addAction(QStringLiteral("&Profieinstellungen"));
    MenueProfieinstellungen->setObjectName(QStringLiteral("MenueProfieinstellungen"));
    MenueProfieinstellungen->setCheckable(true);
    MenueProfieinstellungen->setChecked(true);
    MenueAnalyse->addSeparator();
    MenueSuchgeschwindigkeit = MenueAnalyse->addAction(QStringLiteral("Such&geschwindigkeit verlangsamen"));
    MenueSuchgeschwindigkeit->setObjectName(QStringLiteral("MenueSuchgeschwindigkeit"));
    MenueSuchgeschwindigkeit->setCheckable(true);
    ConnectOwnCheck(MenueStarteinstellungen, this, &TForm1::MenueStarteinstellungenClick);
    ConnectOwnCheck(MenueProfieinstellungen, this, &TForm1::MenueProfieinstellungenClick);
    ConnectOwnCheck(MenueSuchgeschwindigkeit, this, &TForm1::MenueSuchgeschwindigkeitClick);
    ConnectOwnCheck(MenueAnzeigeSuchgebieteAbweichung, this, &TForm1::MenueAnzeigeSuchgebieteAbweichungClick);
    ConnectOwnCheck(MenueAnzeigeSuchgebieteObjektg, this, &TForm1::MenueAnzeigeSuchgebieteObjektgClick);
    MenueSuchgebiete->menuAction()->setCheckable(true);
    MenueSuchgebiete->menuAction()->setChecked(false);
}

core::Suchstrategie TForm1::Strategie() const {
    return RadioGroup2Einfach->isChecked() ? core::Suchstrategie::Einfach : core::Suchstrategie::Vorherbestimmt;
}

void TForm1::RadioGroup2Click() {
    const bool vorher = Strategie() == core::Suchstrategie::Vorherbestimmt;
    Label15->setVisible(vorher);
    SpinEdit2->setVisible(vorher);
    MenueAnzeigeSuchgebieteAbweichung->setEnabled(vorher);
    MenueSuchgebiete->menuAction()->setEnabled(vorher || CheckBox10->isChecked());
    MenueSuchgebiete->setEnabled(vorher || CheckBox10->isChecked());
}

void TForm1::CheckBox10Click() {
    const bool on = CheckBox10->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Zweit_Toleranz, Label17, SpinEdit3}) w->setVisible(on);
    MenueAnzeigeSuchgebieteObjektg->setEnabled(on);
    const bool suchgebiete = on || Strategie() == core::Suchstrategie::Vorherbestimmt;
    MenueSuchgebiete->menuAction()->setEnabled(suchgebiete);
    MenueSuchgebiete->setEnabled(suchgebiete);
}

void TForm1::MenueSuchgeschwindigkeitClick() {
    const bool on = !MenueSuchgeschwindigkeit->isChecked();
    MenueSuchgeschwindigkeit->setChecked(on);
    ScrollBarBremse->setValue(on ? 600 : 0);
}

void TForm1::MenueAnzeigeSuchgebieteAbweichungClick() {
    SuchgebietAnzeigeUmschalten(MenueAnzeigeSuchgebieteAbweichung, MenueAnzeigeSuchgebieteObjektg, MenueSuchgebiete);
}

void TForm1::MenueAnzeigeSuchgebieteObjektgClick() {
    SuchgebietAnzeigeUmschalten(MenueAnzeigeSuchgebieteObjektg, MenueAnzeigeSuchgebieteAbweichung, MenueSuchgebiete);
}

void TForm1::AbbrechenBtnClick() { Abbruch = true; }

// --- shared pieces

core::Bildansicht TForm1::Videobild() const {
    if (!KontextOffen || !Videokontext) return {};
    const QImage& pic = Videokontext->Picture();
    if (pic.isNull()) return {};
    return {reinterpret_cast<const uint32_t*>(pic.constBits()), int(pic.bytesPerLine() / 4), pic.width(), pic.height()};
}

namespace {

// A rectangle by its edges, the right and bottom ones just past it.
core::Bereich Kanten(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

core::Bereich TForm1::Bildschirmflaeche() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return Kanten(s ? s->availableGeometry() : QRect(0, 0, 1024, 768));
}

core::Size TForm1::Videofenstergroesse() const {
    const core::Size normal = core::VideoWindowSize(messung_.Videobreite, messung_.Videohoehe);
    const core::Bereich frei = Bildschirmflaeche();
    return core::FitSize(normal.width, normal.height, frei.Rechts - Form3->x(), frei.Unten - Form3->y());
}

core::Point TForm1::VideofensterEckeImLauf() const {
    if (!core::AnzeigeReduziert(messung_.Videohoehe)) return {Form3->x(), Form3->y()};
    return {Form3->x(), std::max(core::kVideofensterObenGross, Bildschirmflaeche().Oben)};
}

core::Size TForm1::Laufbildgroesse() const {
    const int aktionOben = Panel10->mapToGlobal(QPoint(0, 0)).y();
    return core::RunPictureSize(messung_.Videobreite, messung_.Videohoehe, VideofensterEckeImLauf(),
                                {core::kResultWindowLeft, core::kResultWindowTop}, Bildschirmflaeche(), aktionOben);
}

void TForm1::VideofensterAnalysegroesse() {
    const core::Point ecke = VideofensterEckeImLauf();
    const core::Size s = Laufbildgroesse();
    Form3->move(ecke.x, ecke.y);
    Form3->SetClientSize(s.width, s.height);
    // The player draws the whole film into the picture the window shows, at any size.
    const QRect ganz(0, 0, messung_.Videobreite, messung_.Videohoehe);
    if (MediaPlayer1->DisplayRect() != ganz) MediaPlayer1->SetDisplayRect(ganz);
}

void TForm1::VideofensterNormalgroesse() {
    if (core::AnzeigeReduziert(messung_.Videohoehe)) Form3->move(Form3->x(), core::kVideofensterObenNormal);
    const core::Size s = Videofenstergroesse();
    Form3->SetClientSize(s.width, s.height);
}

void TForm1::ErgebnisfensterVorbereiten() {
    const core::Size s = Laufbildgroesse();
    Form4->SetGroessen(messung_.Videobreite, messung_.Videohoehe, s.width, s.height);
    Form4->move(core::kResultWindowLeft, core::kResultWindowTop);
    Form4->show();
}

void TForm1::LaufanzeigenZeigen() {
    // "Abbrechen" and the found indicator stay in view during the run: where the video
    // or the result window covers their place on the colour panel, they stand on the
    // main window just below those windows for the run's length.
    laufanzeigenOrt_ = {AbbrechenBtn->geometry(), Panel5->geometry()};
    const QRect beide = AbbrechenBtn->geometry().united(Panel5->geometry());
    const QRect aufSchirm(Panel7->mapToGlobal(beide.topLeft()), beide.size());
    const int links = centralWidget()->mapToGlobal(QPoint(Panel1->x(), 0)).x();
    const core::Point p = core::RunControlsPlace(Kanten(aufSchirm), Kanten(Form3->frameGeometry()),
                                                 Kanten(Form4->frameGeometry()), links);
    if (p.x != aufSchirm.x() || p.y != aufSchirm.y()) {
        const QPoint neu = centralWidget()->mapFromGlobal(QPoint(p.x, p.y));
        for (QWidget* w : std::initializer_list<QWidget*>{AbbrechenBtn, Panel5}) {
            const QPoint versatz = w->pos() - beide.topLeft();
            w->setParent(centralWidget());
            w->move(neu + versatz);
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{AbbrechenBtn, Panel5}) {
        w->show();
        w->raise();
    }
}

void TForm1::LaufanzeigenVerbergen() {
    AbbrechenBtn->hide();
    Panel5->hide();
    if (AbbrechenBtn->parentWidget() == Panel7) return;
    AbbrechenBtn->setParent(Panel7);
    Panel5->setParent(Panel7);
    AbbrechenBtn->setGeometry(laufanzeigenOrt_.first);
    Panel5->setGeometry(laufanzeigenOrt_.second);
}

void TForm1::Fundanzeige(bool gefunden) {
    SetGefunden(gefunden);
    if (!gefunden) motra::Sound(motra::SoundKind::Fehler);
}

void TForm1::Bremse() {
    // During a fast run the table, the video window and the result window are redrawn
    // 25 times a second, not after every frame: drawing them costs more than
    // searching a frame, and no eye follows more. A slowed-down run shows every frame
    // with its marks for the whole of its pause.
    const int ms = ScrollBarBremse->value();
    const bool zeichnen = ms > 0 || !anzeigeTakt_.isValid() || anzeigeTakt_.elapsed() >= kAnzeigeTaktMs;
    if (zeichnen) Anzeigenzeichnen(true);
    // Without a slow-down the pass over pending events is all that is wanted: a
    // timed wait of 0 ms would still spin until the millisecond count moves on.
    if (ms <= 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    else
        motra::Pause(ms);
    if (zeichnen && analyseLaeuft_) {
        Anzeigenzeichnen(false);
        anzeigeTakt_.start();
    }
}

void TForm1::Anzeigenzeichnen(bool an) {
    for (QWidget* w : std::initializer_list<QWidget*>{tabelle1, Form3, Form4}) w->setUpdatesEnabled(an);
}

bool TForm1::AbbruchVerlangt() const { return Abbruch || motra::ProgramClosing(); }

void TForm1::Bedienungsperre(bool gesperrt) {
    // While a run steps the film nothing may start another run, load a film, move
    // the film or change the mode.
    for (QWidget* w : std::initializer_list<QWidget*>{FilmAnalyseBtn, AnalyseBtn, EichenBtn, DiagrammBtn, Panel1,
                                                      Film_Laden, Panel2})
        w->setEnabled(!gesperrt);
    MenueFilmladen1->setEnabled(!gesperrt);
    Datentabelleoeffnen->setEnabled(!gesperrt);
}

void TForm1::DrawCentreMark(core::Point c, uint32_t resultColour) {
    if (MenueAnzeigeMittelpunktPunkt->isChecked()) {
        Form4->Pixel(c.x, c.y, kSchwarz);
        Form4->update();
        return;
    }
    for (int x = c.x - 2; x <= c.x + 2; ++x) {
        Form4->Pixel(x, c.y, resultColour);
        PixelSetzen(x, c.y, kWeiss);
    }
    for (int y = c.y - 2; y <= c.y + 2; ++y) {
        Form4->Pixel(c.x, y, resultColour);
        PixelSetzen(c.x, y, kWeiss);
    }
    Form4->update();
}

void TForm1::MittelpunktZeichnen(const QString&) {
    if (NichtGefunden()) return;
    DrawCentreMark(Mittelpunkt1, kSchwarz);
}

void TForm1::GenauenMittelpunktzeichnen(const QString&) {
    DrawCentreMark(GenauerMittelpunkt1, MenueAnzeigegefundenePixel->isChecked() ? kGrau : kSchwarz);
}

// --- still-frame analysis

void TForm1::AnalyseBtnClick() {
    if (analyseLaeuft_ || !MediaPlayer1->IsOpen() || KontextOffen) return;
    const int position = ScrollBar1->value();
    Toleranz1 = uint8_t(FarbToleranz->value());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ErgebnisfensterVorbereiten();
    Kontextoeffnen();
    Form4->Weissfuellen();
    VideofensterAnalysegroesse();
    Form3->raise();
    Leerbildpruefung(true);
    // The still-frame analysis searches the picture on view and writes no row: a frame
    // the player cannot show again leaves the one it shows to be searched.
    (void)MediaPlayer1->SetPosition(position);
    Suchfarbe1 = Klickfarbe1;

    const bool gefundenePixel = MenueAnzeigegefundenePixel->isChecked();
    const core::Bildansicht bild = Videobild();
    const core::Begrenzung box =
        core::Vollsuche(bild, Suchbereich, core::Farbfenster(core::FarbeAus(Suchfarbe1), Toleranz1),
                        messung_.Videobreite, messung_.Videohoehe, [&](int x, int y) {
                            if (gefundenePixel) Form4->Pixel(x, y, WertAusArgb(bild.Argb(x, y)));
                        });
    if (!gefundenePixel) {
        Mittelpunkt1 = box.Mitte();
        if (box.gefunden) DrawCentreMark(Mittelpunkt1, kSchwarz);
    }
    Form4->show();
    Form4->raise();
    Form4->update();

    VideofensterNormalgroesse();
    QApplication::restoreOverrideCursor();
    motra::Pause(10);
    // Seeking to the frame already shown would draw it again and wipe the marks.
    if (MediaPlayer1->Position() != position) (void)MediaPlayer1->SetPosition(position);
    Buttonfacepruefung(false);
    if (KontextOffen) Kontextschliessen();
}

// --- film analysis

void TForm1::FilmAnalyseBtnClick() {
    if (analyseLaeuft_ || KontextOffen) return;
    if (!FarbeGewaehlt) {
        motra::ShowMessage(this, QString::fromUtf8(kMsgKeineFarbe), motra::MessageKind::Plain);
        return;
    }
    if (!MediaPlayer1->IsOpen()) return;
    analyseLaeuft_ = true;
    Abbruch = false;
    Tabellenvorbereiten();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Kontextoeffnen();
    ErgebnisfensterVorbereiten();
    Form4->Weissfuellen();
    VideofensterAnalysegroesse();
    LaufanzeigenZeigen();
    if (MenueHintergrund->isChecked()) {
        const QImage shown = Bildkopie();
        for (int y = 0; y < messung_.Videohoehe; ++y)
            for (int x = 0; x < messung_.Videobreite; ++x) Form4->Pixel(x, y, WertAusArgb(shown.pixel(x, y)));
        Form4->update();
    }
    Suchfarbe1 = Klickfarbe1;
    Bedienungsperre(true);
    anzeigeTakt_.invalidate();
    nichtGezeigtesBild_ = -1;

    // Both strategies step from the start frame to the end frame: the player
    // decodes the next frames while one is searched.
    MediaPlayer1->Prefetch(ScrollBar2->value(), ScrollBar3->value());
    if (Strategie() == core::Suchstrategie::Einfach)
        EinfacheSuche1();
    else
        Analyse1();
    MediaPlayer1->StopPrefetch();

    VideofensterNormalgroesse();
    Buttonfacepruefung(true);
    // Closing the main window during the run has released the picture already.
    if (KontextOffen) Kontextschliessen();
    QApplication::restoreOverrideCursor();
    LaufanzeigenVerbergen();
    Bedienungsperre(false);
    analyseLaeuft_ = false;
    // The whole result is on screen when the run returns, however fast it was.
    Anzeigenzeichnen(true);
    for (QWidget* w : std::initializer_list<QWidget*>{tabelle1, Form3, Form4})
        if (w->isVisible()) w->repaint();
    // A run that ended early because of a damaged frame says so; its rows stay.
    if (nichtGezeigtesBild_ >= 0)
        motra::ShowMessage(this,
                           QStringLiteral("Das Bild %1 des Films kann nicht gezeigt werden. Die Analyse endet beim "
                                          "Bild davor.")
                               .arg(nichtGezeigtesBild_),
                           motra::MessageKind::Warning);
}

bool TForm1::Laufbildzeigen(int f, bool leerbildpruefung) {
    bool gezeigt = MediaPlayer1->SetPosition(f);
    if (gezeigt && leerbildpruefung) {
        Leerbildpruefung(true);
        gezeigt = MediaPlayer1->Position() == f;
    }
    if (!gezeigt) nichtGezeigtesBild_ = f;
    return gezeigt;
}

void TForm1::EinfacheSuche1() {
    if (ScrollBar3->value() == FilmLength()) ScrollBar3->setValue(FilmLength() - 1);
    const int start = ScrollBar2->value();
    const int ende = ScrollBar3->value();
    for (int f = start; f <= ende; ++f) {
        Toleranz1 = uint8_t(FarbToleranz->value());
        if (!Laufbildzeigen(f, true)) return;
        const core::Begrenzung box = VollsucheFarbe1(Videobild());
        Fundanzeige(box.gefunden);
        Form4->update();
        Mittelpunkt1 = box.Mitte();
        if (CheckBox11->isChecked()) Farbuebernahme1();
        if (CheckBox10->isChecked()) {
            gezieltesuche1();
        } else {
            MittelpunktZeichnen(QStringLiteral("Farbe1"));
            Zeileinsmemo1(Mittelpunkt1.x, Mittelpunkt1.y);
        }
        Bremse();
        if (AbbruchVerlangt()) return;
    }
}

void TForm1::Analyse1() {
    Toleranz1 = uint8_t(FarbToleranz->value());
    const int start = ScrollBar2->value();
    core::Point vorher = Mittelpunkt1;
    // The first two frames are searched whole; they have no adoption and no abort test.
    for (int f = start; f <= start + 1; ++f) {
        if (!Laufbildzeigen(f, true)) return;
        const core::Begrenzung box = VollsucheFarbe1(Videobild());
        Form4->update();
        vorher = Mittelpunkt1;
        Mittelpunkt1 = box.Mitte();
        Fundanzeige(box.gefunden);
        if (CheckBox10->isChecked())
            gezieltesuche1();
        else
            MittelpunktZeichnen(QStringLiteral("Farbe1"));
        Bremse();
        if (!CheckBox10->isChecked()) Zeileinsmemo1(Mittelpunkt1.x, Mittelpunkt1.y);
    }
    if (ScrollBar3->value() == FilmLength()) ScrollBar3->setValue(FilmLength() - 1);
    const int ende = ScrollBar3->value();
    for (int f = start + 2; f <= ende; ++f) {
        if (!Laufbildzeigen(f, false)) return;
        const core::Point p = core::Vorhersage(Mittelpunkt1, vorher);
        const int r = SpinEdit2->value();
        const bool gelb = MenueAnzeigeSuchgebieteAbweichung->isChecked();
        const bool rot = MenueAnzeigegefundenePixel->isChecked();
        const core::Begrenzung box = core::Scheibensuche(
            Videobild(), p, r, Suchbereich, core::Farbfenster(core::FarbeAus(Suchfarbe1), Toleranz1),
            messung_.Videobreite, messung_.Videohoehe,
            [&](int x, int y) {
                if (gelb) Form4->Pixel(x, y, kGelb);
            },
            [&](int x, int y) {
                if (rot) Form4->Pixel(x, y, kRot);
            });
        Form4->update();
        if (AbbruchVerlangt()) return;
        vorher = Mittelpunkt1;
        Mittelpunkt1 = box.Mitte();
        Fundanzeige(box.gefunden);
        if (!CheckBox10->isChecked())
            Zeileinsmemo1(Mittelpunkt1.x, Mittelpunkt1.y);
        else
            gezieltesuche1();
        if (CheckBox11->isChecked()) Farbuebernahme1();
        if (!CheckBox10->isChecked()) MittelpunktZeichnen(QStringLiteral("Farbe1"));
        Bremse();
        if (AbbruchVerlangt()) return;
    }
}

void TForm1::gezieltesuche1() {
    const int t2 = Zweit_Toleranz->value();
    Bremse();
    if (AbbruchVerlangt()) return;
    const bool aqua = MenueAnzeigeSuchgebieteObjektg->isChecked();
    const bool schwarz = MenueAnzeigegefundenePixel->isChecked();
    const core::Zweitergebnis z = core::Zweitsuche(
        Videobild(), Mittelpunkt1, SpinEdit3->value(), Suchbereich, core::Farbfenster(core::FarbeAus(Suchfarbe1), t2),
        messung_.Videobreite, messung_.Videohoehe,
        [&](int x, int y) {
            if (aqua) Form4->Pixel(x, y, kAqua);
        },
        [&](int x, int y) {
            if (schwarz) Form4->Pixel(x, y, kSchwarz);
        });
    GenauerMittelpunkt1 = core::GenauerMittelpunkt(GenauerMittelpunkt1, z);
    // With no match in the disc the row and the mark take the main search's centre,
    // not an exact centre left over from an earlier frame.
    const core::Point zeile = core::ZeilenpunktNachZweitsuche(GenauerMittelpunkt1, Mittelpunkt1, z);
    Zeileinsmemo1(zeile.x, zeile.y);
    if (z.xGefunden || z.yGefunden) {
        GenauenMittelpunktzeichnen(QStringLiteral("Farbe1"));
    } else {
        DrawCentreMark(zeile, MenueAnzeigegefundenePixel->isChecked() ? kGrau : kSchwarz);
    }
}

void TForm1::Farbuebernahme1() {
    Toleranz1 = uint8_t(FarbToleranz->value());
    const core::Farbe mitte = Videobild().FarbeBei(Mittelpunkt1.x, Mittelpunkt1.y);
    const auto neu = core::Farbuebernahme(mitte, core::FarbeAus(Suchfarbe1), Toleranz1);
    if (neu)
        Suchfarbe1 = core::Farbwert(*neu);
    else
        motra::Beep(motra::BeepKind::Type1);
    const core::Farbe f = core::FarbeAus(Suchfarbe1);
    Edit1->setText(QString::number(f.rot));
    Edit2->setText(QString::number(f.gruen));
    Edit3->setText(QString::number(f.blau));
    Bildnummer();
    if (neu) Farbanzeige1();
}
