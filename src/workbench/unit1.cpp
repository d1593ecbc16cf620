// The main window: its controls, start-up state and closing.
#include "workbench/unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "core/panellayout.h"
#include "core/rangebar.h"
#include "platform/cursorclip.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "platform/waitloop.h"
#include "workbench/extrackbar.h"
#include "workbench/forms.h"
#include "workbench/pressfilter.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"

namespace {

// Builds the main window's controls, puts the window and the shared measurement into their start
// state, and handles minimising, restoring and closing. The constructor creates the film player
// first, then the panels, the table grid and the menus, and ends with FormCreate, which applies
// the presets once the start values are set. The panels built here start hidden, which leaves the
// start picture and the load button on view. Later, changeEvent carries a minimise or restore over
// to the other windows, and closeEvent stops running work before it ends the program.
QToolButton* MakeButton(QWidget* parent, const QString& picture, QRect geometry, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setGeometry(geometry);
    // An empty path leaves the button without an icon; SpeedButton5 and SpeedButton6 use this and
    // show a letter instead. With a picture, the icon is 8 pixels smaller each way than the
    // button, so a 43 x 44 button gets a 35 x 36 icon.
    if (!picture.isEmpty()) {
        b->setIcon(QIcon(picture));
        b->setIconSize(geometry.size() - QSize(8, 8));
    }
    b->setToolTip(hint);
    b->setAutoRaise(false);
    return b;
}

// The label is sized once, for the text and font it has at this moment. A caller that changes the
// font or expects longer text afterwards must call adjustSize again, as for Label4, or set a
// minimum width, as for Label1 and Label9.
QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint at, const QString& hint = QString()) {
    auto* l = new QLabel(text, parent);
    l->move(at);
    l->setToolTip(hint);
    l->adjustSize();
    return l;
}

}  // namespace

// The order of the steps matters: the builders use controls made before them, and FormCreate at
// the end touches controls from nearly all of them. A new control that FormCreate or the presets
// use has to be created before that last call.
TForm1::TForm1(motra::Messung& messung, QWidget* parent) : QMainWindow(parent), messung_(messung) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(motra::core::kMainCaptionNoFilm));
    // Minimise box but no maximise box; the window is shown maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // FormCreate derives the start picture's size from this one: 1016 x 640 less 11 and 62 gives
    // 1005 x 578.
    resize(1016, 640);

    // Has to exist before BuildFilmPanel, which passes it to the player buttons.
    MediaPlayer1 = new motra::MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    connect(MediaPlayer1, &motra::MediaPlayer::Notify, this, &TForm1::MediaPlayer1Notify);

    // Image1 is the first child of the central widget, so siblings created later are stacked above
    // it. That keeps the load button visible and clickable when FormCreate enlarges the picture
    // over the window's area.
    Image1 = new QLabel(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The pixmap is stretched to the label's size, so it also fills the larger geometry that
    // FormCreate sets.
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/start.png")));
    Image1->setGeometry(0, 0, 391, 318);

    Film_Laden = new QPushButton(QStringLiteral("&Film Laden"), central);
    Film_Laden->setObjectName(QStringLiteral("Film_Laden"));
    Film_Laden->setGeometry(7, 330, 200, 52);
    QFont big = Film_Laden->font();
    big.setPixelSize(18);
    big.setBold(true);
    Film_Laden->setFont(big);
    connect(Film_Laden, &QPushButton::clicked, this, &TForm1::Film_LadenClick);

    BuildFilmPanel();
    BuildSidePanels();
    BuildColourPanel();
    BuildSearchSettings();
    // Both buttons must have been created by the builders above; EichenBtn comes from
    // BuildSidePanels. Moving these connects further up would pass null pointers.
    connect(suchbereicheinschraenken, &QPushButton::clicked, this, &TForm1::suchbereicheinschraenkenClick);
    connect(EichenBtn, &QPushButton::clicked, this, &TForm1::EichenBtnClick);

    // The grid gets a pointer to the table inside the shared measurement, so messung_ must stay
    // alive for as long as the grid uses it.
    tabelle1 = new motra::TStringGrid(&messung_.tabelle1, central);
    tabelle1->setObjectName(QStringLiteral("tabelle1"));
    tabelle1->setGeometry(789, 8, 220, 273);
    tabelle1->SetColWidth(0, 50);
    tabelle1->SetColWidth(1, 71);
    tabelle1->SetColWidth(2, 74);
    QFont bold = tabelle1->font();
    bold.setBold(true);
    tabelle1->setFont(bold);
    QPalette cream = tabelle1->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    tabelle1->setPalette(cream);
    tabelle1->SetRowCount(2);
    // tabelle1KeyPress takes the character by reference and can change it. The lambda works on its
    // own copy and returns it afterwards, so the grid receives the character as the handler left
    // it.
    tabelle1->SetKeyFilter([this](QChar c) {
        tabelle1KeyPress(c);
        return c;
    });
    connect(tabelle1, &QAbstractItemView::clicked, this, [this] { tabelle1Click(); });
    tabelle1->hide();

    Memo1 = new QPlainTextEdit(central);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // This sets the interval to half a second but does not start the timer; no tick arrives until
    // start is called.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // BuildMenus comes first because it creates the top-level menus and the data table action,
    // which are null until then. BuildSettingsMenus and BuildHelp run only after those exist.
    BuildMenus();
    ConnectDatentabelle();
    BuildSettingsMenus();
    BuildHelp();
    // Runs last because it clears Memo1, measures Bereichsleiste, disables menus and applies the
    // presets, all of which need finished controls.
    FormCreate();
}

// The controls are created with this window, its central widget or one of the panels as parent,
// and Qt deletes children together with their parent. The shared measurement is held by reference
// and is not destroyed here.
TForm1::~TForm1() = default;

// Creates the menu bar's top-level menus and the entries that do not depend on the settings.
// MenueAnalyse and MenueAuswertung are still empty when they are added, and the titles appear in
// the order of the addMenu calls.
void TForm1::BuildMenus() {
    MenueDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    MenueDatei->setObjectName(QStringLiteral("MenueDatei"));
    MenueFilmladen1 = MenueDatei->addAction(QStringLiteral("&Film laden"));
    MenueFilmladen1->setObjectName(QStringLiteral("MenueFilmladen1"));
    MenueFilmladen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(MenueFilmladen1, &QAction::triggered, this, &TForm1::MenueFilmladen1Click);
    Datentabelleoeffnen = MenueDatei->addAction(QStringLiteral("Datentabelle öffnen"));
    Datentabelleoeffnen->setObjectName(QStringLiteral("Datentabelleoeffnen"));
    MenueBeenden1 = MenueDatei->addAction(QStringLiteral("&Beenden"));
    MenueBeenden1->setObjectName(QStringLiteral("MenueBeenden1"));
    connect(MenueBeenden1, &QAction::triggered, this, &TForm1::MenueBeenden1Click);

    MenueAnalyse = menuBar()->addMenu(QStringLiteral("&Analyse "));
    MenueAnalyse->setObjectName(QStringLiteral("MenueAnalyse"));
    MenueAnzeige = menuBar()->addMenu(QStringLiteral("&Anzeige "));
    MenueAnzeige->setObjectName(QStringLiteral("MenueAnzeige"));
    MenueSuchgebiete = MenueAnzeige->addMenu(QStringLiteral("Suchgebiete"));
    MenueSuchgebiete->setObjectName(QStringLiteral("MenueSuchgebiete"));
    MenueAnzeigeSuchgebieteAbweichung = MenueSuchgebiete->addAction(QStringLiteral("Abweichung"));
    MenueAnzeigeSuchgebieteAbweichung->setObjectName(QStringLiteral("MenueAnzeigeSuchgebieteAbweichung"));
    MenueAnzeigeSuchgebieteAbweichung->setCheckable(true);
    MenueAnzeigeSuchgebieteObjektg = MenueSuchgebiete->addAction(QStringLiteral("Objektgröße"));
    MenueAnzeigeSuchgebieteObjektg->setObjectName(QStringLiteral("MenueAnzeigeSuchgebieteObjektg"));
    MenueAnzeigeSuchgebieteObjektg->setCheckable(true);
    MenueAuswertung = menuBar()->addMenu(QStringLiteral("&Auswertung "));
    MenueAuswertung->setObjectName(QStringLiteral("MenueAuswertung"));

    MenueHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    MenueHilfe->setObjectName(QStringLiteral("MenueHilfe"));
    MenueHilfeMotra = MenueHilfe->addAction(QStringLiteral("Motra &Hilfe"));
    MenueHilfeMotra->setObjectName(QStringLiteral("MenueHilfeMotra"));
    MenueHilfeMotra->setShortcut(QKeySequence(Qt::Key_F1));
    MenueHilfe->addSeparator();
    MenueInfo = MenueHilfe->addAction(QStringLiteral("&Info"));
    MenueInfo->setObjectName(QStringLiteral("MenueInfo"));
    // Called at the end, when MenueAnalyse and the other top-level menus exist.
    BuildAnalyseMenu();
}

// Builds the film control panel in three stages: the visible controls with their start values, the
// hidden scroll bars that hold position and range, and then the signal connections. Because the
// connections come last, no value set during construction reaches a handler while other controls
// are still missing.
void TForm1::BuildFilmPanel() {
    QWidget* central = centralWidget();
    Panel6 = new QFrame(central);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(1, 320, 6, 161);
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->hide();
    Label10 = new QFrame(central);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setGeometry(379, 321, 1, 159);
    Label10->setFrameShape(QFrame::VLine);
    Label10->hide();

    Panel1 = new QFrame(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(7, 320, 372, 161);
    Panel1->setFrameShape(QFrame::StyledPanel);
    QFont f = Panel1->font();
    f.setPixelSize(16);
    // Children without a font of their own inherit this one. It is set before they are created, so
    // MakeLabel already measures its texts at 16 pixels.
    Panel1->setFont(f);

    MediaPlayerButtons = new TPlayerButtons(MediaPlayer1, Panel1);
    MediaPlayerButtons->setObjectName(QStringLiteral("MediaPlayerButtons"));
    MediaPlayerButtons->setGeometry(6, 5, 100, 44);
    MediaPlayerButtons->setToolTip(QStringLiteral("Steuerungsleiste für den Film"));

    SpeedButton2 = MakeButton(Panel1, QStringLiteral(":/pictures/play.png"), QRect(160, 5, 43, 44),
                              QStringLiteral("Eingeschränkten Bereich abspielen, Abspielgeschwindigkeit einstellbar"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    // Takes exactly the same place as SpeedButton2, so just one of the two should be visible at a
    // time. The play button shows at the start; SpeedButton1 is hidden explicitly and therefore
    // stays hidden when Panel1 is shown.
    SpeedButton1 = MakeButton(Panel1, QStringLiteral(":/pictures/stop.png"), QRect(160, 5, 43, 44), QString());
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->hide();
    BitBtn1 = MakeButton(Panel1, QStringLiteral(":/pictures/tostart.png"), QRect(203, 5, 43, 44),
                         QStringLiteral("Zum ersten Bild des eingeschränkten Bereichs"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn4 = motra::Hilfeknopf(Panel1, QPoint(344, 0));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    SpeedButton3 = MakeButton(Panel1, QStringLiteral(":/pictures/stepback.png"), QRect(2, 56, 26, 27), QString());
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    Filmtrackbar = new TExTrackBar(Panel1);
    Filmtrackbar->setObjectName(QStringLiteral("Filmtrackbar"));
    Filmtrackbar->setGeometry(27, 56, 224, 41);
    Filmtrackbar->SetMin(0);
    Filmtrackbar->SetMax(10);
    Filmtrackbar->SetFrequency(1);
    Filmtrackbar->SetTickMarks(QSlider::TicksBelow);
    Filmtrackbar->SetLabels(false);
    Filmtrackbar->SetLabelsLeftTop(50);
    Filmtrackbar->SetLabelsFactor(1);
    Filmtrackbar->SetLabelsFactorOperation(TExTrackBar::foMul);
    Filmtrackbar->SetLabelsInterval(2);
    Filmtrackbar->SetSelEnable(false);
    SpeedButton4 = MakeButton(Panel1, QStringLiteral(":/pictures/stepforward.png"), QRect(253, 56, 27, 27), QString());
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    Label1 = MakeLabel(Panel1, QStringLiteral("0/0"), QPoint(282, 61),
                       QStringLiteral("Filmposition/Einzelbilder insgesamt"));
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    // The label was sized for "0/0" in the normal weight, so a longer counter would be cut off. 88
    // pixels from x = 282 reach 370, just inside the panel's width of 372.
    Label1->setMinimumWidth(88);
    SpeedButton5 =
        MakeButton(Panel1, QString(), QRect(4, 88, 23, 22), QStringLiteral("Das angezeigte Bild als Startbild"));
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("S"));
    Bereichsleiste = new QFrame(Panel1);
    Bereichsleiste->setObjectName(QStringLiteral("Bereichsleiste"));
    Bereichsleiste->setGeometry(motra::core::kRangeBarBase, 88, motra::core::kLeistenbreite, 9);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // blue bar would not appear.
    Bereichsleiste->setAutoFillBackground(true);
    QPalette blue = Bereichsleiste->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    Bereichsleiste->setPalette(blue);
    Bereichsleiste->setToolTip(QStringLiteral("Zu analysierender Filmbereich"));
    SpeedButton6 =
        MakeButton(Panel1, QString(), QRect(253, 88, 23, 22), QStringLiteral("Das angezeigte Bild als Endbild"));
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("E"));
    Label9 =
        MakeLabel(Panel1, QStringLiteral("0-0"), QPoint(282, 88), QStringLiteral("eingeschränkter Bereich des Filmes"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setMinimumWidth(88);
    Image2 = new TMarkerImage(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(37, 96, 20, 17);
    Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/startmarker.png")));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("Verschiebung des Startbildes"));
    Image3 = new TMarkerImage(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(233, 96, 16, 17);
    Image3->setPixmap(QPixmap(QStringLiteral(":/pictures/endmarker.png")));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Verschiebung des Endbildes"));
    SpinEdit1 = new TFrameRateEdit(Panel1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(232, 125, 49, 26);
    SpinEdit1->setToolTip(QStringLiteral(
        "Bitte geben Sie hier an, wenn Ihr Film nicht mit den üblichen 25 Bildern pro Sekunde gespeichert wurde"));
    QFont maroon = SpinEdit1->font();
    maroon.setBold(true);
    maroon.setPixelSize(16);
    SpinEdit1->setFont(maroon);
    QPalette mp = SpinEdit1->palette();
    mp.setColor(QPalette::Text, QColor(128, 0, 0));
    SpinEdit1->setPalette(mp);
    // Set before Changed is connected further down, so the default rate does not run
    // SpinEdit1Change during construction.
    SpinEdit1->SetValue(motra::core::kDefaultFrameRate);
    Label4 = MakeLabel(Panel1, QStringLiteral("Bilder/s"), QPoint(282, 128));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(maroon);
    Label4->setPalette(mp);
    // The palette taken from the edit field colours the Text role, but a label draws its text with
    // WindowText, so the maroon has to be set for that role as well.
    QPalette lp = Label4->palette();
    lp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label4->setPalette(lp);
    // Needed again because the bold font was set after MakeLabel had measured the text.
    Label4->adjustSize();
    Label5 = MakeLabel(Panel1, QString(),
                       QPoint(motra::core::kGroessenbeschriftungLinks, motra::core::kGroessenbeschriftungZeile));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    // Places the label even though its text is empty. It reads the frame rate field's position, so
    // SpinEdit1 and Label5 must both exist by now.
    Groessenbeschriftung(QString());

    // Holders of the position and of the range; they lie below the panel's
    // visible height, so the user never sees them.
    auto makeHolder = [this](int top, const QString& hint) {
        auto* s = new QScrollBar(Qt::Horizontal, Panel1);
        s->setGeometry(2, top, 230, 16);
        s->setToolTip(hint);
        // A scroll bar clamps its value to its range: until the range is widened, setting 250
        // would store 100. The range therefore has to be set before a frame number beyond 100.
        s->setRange(0, 100);
        return s;
    };
    // Panel1 is 161 pixels high, so tops of 181, 205 and 221 put all three holders outside it,
    // where they are clipped.
    ScrollBar1 = makeHolder(181, QStringLiteral("Aktuelle Position des Filmes"));
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar2 = makeHolder(205, QStringLiteral("Begin der eingeschränkten Filmsequenz"));
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar3 = makeHolder(221, QStringLiteral("Ende der eingeschränkten Filmsequenz"));
    ScrollBar3->setObjectName(QStringLiteral("ScrollBar3"));

    connect(Filmtrackbar, &TExTrackBar::Change, this, &TForm1::FilmtrackbarChange);
    // The step buttons act on the press of any mouse button, one step per press.
    connect(new TPressFilter(SpeedButton3), &TPressFilter::Pressed, this, &TForm1::SpeedButton3MouseDown);
    connect(new TPressFilter(SpeedButton4), &TPressFilter::Pressed, this, &TForm1::SpeedButton4MouseDown);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(BitBtn1, &QToolButton::clicked, this, &TForm1::BitBtn1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpinEdit1, &TFrameRateEdit::KeyPressed, this, &TForm1::SpinEdit1KeyPress);
    connect(SpinEdit1, &TFrameRateEdit::Changed, this, &TForm1::SpinEdit1Change);
    // Both markers share MarkerDragOver; the lambdas add which marker is being dragged, since the
    // signal carries only the point.
    connect(Image2, &TMarkerImage::DragMoved, this, [this](QPoint g) { MarkerDragOver(Image2, g); });
    connect(Image3, &TMarkerImage::DragMoved, this, [this](QPoint g) { MarkerDragOver(Image3, g); });
    connect(Image2, &TMarkerImage::DragEnded, this, &TForm1::Image2EndDrag);
    connect(Image3, &TMarkerImage::DragEnded, this, &TForm1::Image3EndDrag);
    Panel1->hide();
}

// Builds the mode question, the frame with the found indicator, the search settings group and the
// action panel. The first three are still without some of their connections or contents here:
// EichenBtn, for example, is connected in the constructor after this method returns.
void TForm1::BuildSidePanels() {
    QWidget* central = centralWidget();
    Panel2 = new QFrame(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(390, 320, 340, 112);
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* frage = MakeLabel(Panel2, QStringLiteral("Wie soll die Analyse erfolgen?"), QPoint(10, 10));
    QFont f = frage->font();
    f.setPixelSize(16);
    f.setBold(true);
    frage->setFont(f);
    // The label was measured before it got the larger bold font; without a second measurement the
    // question would be cut off.
    frage->adjustSize();
    ManuellBtn = new QPushButton(QStringLiteral("Manuell"), Panel2);
    ManuellBtn->setObjectName(QStringLiteral("ManuellBtn"));
    ManuellBtn->setGeometry(10, 50, 120, 44);
    ManuellBtn->setToolTip(QStringLiteral("Positionserfassung durch Mausklick"));
    connect(ManuellBtn, &QPushButton::clicked, this, &TForm1::ManuellBtnClick);
    AutomatischBtn = new QPushButton(QStringLiteral("Automatisch"), Panel2);
    AutomatischBtn->setObjectName(QStringLiteral("AutomatischBtn"));
    AutomatischBtn->setGeometry(140, 50, 120, 44);
    AutomatischBtn->setToolTip(QStringLiteral("Erfassung durch Suche des Objektes"));
    connect(AutomatischBtn, &QPushButton::clicked, this, &TForm1::AutomatischBtnClick);
    BitBtn3 = motra::Hilfeknopf(Panel2, QPoint(310, 4));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Panel2->hide();

    Panel7 = new QFrame(central);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setGeometry(400, 8, 180, 300);
    Panel7->setFrameShape(QFrame::StyledPanel);
    Panel5 = new QFrame(Panel7);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setGeometry(8, 260, 164, 30);
    // Lets the panel paint the window colour that SetGefunden puts into its palette; without it
    // the green or red would not show.
    Panel5->setAutoFillBackground(true);
    // Hidden separately from its parent, so showing Panel7 does not bring the indicator up with
    // it.
    Panel5->hide();
    Panel7->hide();

    Sucheinst = new QGroupBox(QStringLiteral("Sucheinstellungen"), central);
    Sucheinst->setObjectName(QStringLiteral("Sucheinst"));
    Sucheinst->setGeometry(590, 8, 190, 300);
    Sucheinst->hide();

    Panel10 = new QFrame(central);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setGeometry(7, 505, 372, 60);
    Panel10->setFrameShape(QFrame::StyledPanel);
    EichenBtn = new QPushButton(QStringLiteral("Kalibrierung"), Panel10);
    EichenBtn->setObjectName(QStringLiteral("EichenBtn"));
    EichenBtn->setGeometry(6, 8, 116, 44);
    EichenBtn->setToolTip(QString::fromUtf8(motra::core::kEichHinweis));
    FilmAnalyseBtn = new QPushButton(QStringLiteral("Filmanalyse"), Panel10);
    FilmAnalyseBtn->setObjectName(QStringLiteral("FilmAnalyseBtn"));
    FilmAnalyseBtn->setGeometry(128, 8, 116, 44);
    FilmAnalyseBtn->setToolTip(QStringLiteral("Automatische Analyse starten"));
    DiagrammBtn = new QPushButton(QStringLiteral("Auswertung"), Panel10);
    DiagrammBtn->setObjectName(QStringLiteral("DiagrammBtn"));
    DiagrammBtn->setGeometry(250, 8, 116, 44);
    DiagrammBtn->setToolTip(QStringLiteral("Ergebnisse auswerten"));
    connect(DiagrammBtn, &QPushButton::clicked, this, &TForm1::DiagrammBtnClick);
    Panel10->hide();
}

// Sets the text and places the label anew each time, because the height depends on how the text
// wraps. The wrapped height is measured at the width allowed beside the frame rate field, and the
// rectangle is then worked out from the field's left edge, the height of one line and that wrapped
// height.
void TForm1::Groessenbeschriftung(const QString& text) {
    // A text longer than the room left of the frame rate field takes a second line.
    Label5->setText(text);
    const int feld = SpinEdit1->x();
    const int texthoehe = Label5->heightForWidth(motra::core::GroessenbeschriftungBreite(feld));
    const motra::core::Rechteck r =
        motra::core::Groessenbeschriftungsort(feld, Label5->fontMetrics().height(), texthoehe);
    Label5->setGeometry(r.x, r.y, r.w, r.h);
}

// Sets the flag, the colour and the caption together, so that NichtGefunden and the indicator
// agree: true gives green (0, 128, 0), false gives red (255, 0, 0). Change the state through this
// method rather than through nichtGefunden_ alone.
void TForm1::SetGefunden(bool found) {
    nichtGefunden_ = !found;
    const QColor colour = found ? QColor(0, 128, 0) : QColor(255, 0, 0);
    // The palette is replaced only when the colour really changes, so repeated calls with the same
    // result cause no needless repainting.
    if (Panel5->palette().color(QPalette::Window) != colour) {
        QPalette p = Panel5->palette();
        p.setColor(QPalette::Window, colour);
        Panel5->setPalette(p);
    }
    // The caption pointer starts as null, so the flag and the colour can be set before the caption
    // exists.
    if (Panel5Caption)
        Panel5Caption->setText(QString::fromUtf8(found ? motra::core::kErkannt : motra::core::kNichtErkannt));
}

// Gives the window and the shared measurement their start values. The writes to messung_ affect
// every window that shares it: source, table level and calibration factors are reset when the main
// window is constructed. The presets come after these values, since otherwise the defaults would
// overwrite what a preset had chosen.
void TForm1::FormCreate() {
    // 1. The restore from the taskbar reaches AppMaximize through changeEvent.
    // 2. Tags.
    messung_.Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
    messung_.Tabellenstufe = motra::core::kTabellenstufeAmStart;
    messung_.TabelleAusDatei = false;
    Eichschritt = motra::core::Eichschritt::Keiner;
    EichungLaeuft = false;
    ManuellEnde = false;
    // 3.
    messung_.Eichfaktor = messung_.EvalEichfaktor = messung_.Eichfaktoralt = motra::core::kUngeeicht;
    // 4.
    Memo1->clear();
    // 5.
    Suchfarbe1 = motra::ColourValue(100, 100, 100);
    Klickfarbe1 = motra::ColourValue(0, 0, 0);
    StartmarkerGriff = EndmarkerGriff = -1;
    // Read back from the bar itself, so the number matches the width given in BuildFilmPanel.
    Leistenbreite = Bereichsleiste->width();
    // 6. The start picture covers the window's area.
    Image1->setGeometry(0, 0, width() - 11, height() - 62);
    // 7.
    MenueAnzeige->setEnabled(false);
    MenueAnalyse->setEnabled(false);
    MenueAuswertung->setEnabled(false);
    // A menu's menuAction is its title in the menu bar, so these calls grey out the titles
    // themselves.
    MenueAnzeige->menuAction()->setEnabled(false);
    MenueAnalyse->menuAction()->setEnabled(false);
    MenueAuswertung->menuAction()->setEnabled(false);
    // Disabled on its own as well, so enabling MenueAnzeige later does not enable this entry; that
    // takes a separate call.
    MenueAnzeigeSuchgebieteObjektg->setEnabled(false);
    // 8. The presets find the state set so far.
    programmparameter();
    // 9.
    Film_Laden->setEnabled(true);
    MenueDatei->menuAction()->setEnabled(true);
}

// Compares the old window state with the current one and acts only when the minimised bit changes.
// Going from minimised to maximised counts as a restore, while going from normal to maximised does
// neither. Each event, handled here or not, is passed on to the base class.
void TForm1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        const auto* sc = static_cast<QWindowStateChangeEvent*>(e);
        const bool was = sc->oldState() & Qt::WindowMinimized;
        const bool is = windowState() & Qt::WindowMinimized;
        // The other windows minimise and come back with the main window.
        if (!was && is) motra::HideWithMainWindow();
        // The other windows are brought back before the signal goes out, so a receiver that raises
        // one of them finds it shown again.
        if (was && !is) {
            motra::ShowWithMainWindow();
            AppMaximize();
        }
    }
    QMainWindow::changeEvent(e);
}

void TForm1::AppMaximize() { emit Wiederhergestellt(); }

// A close can arrive while a playback or analysis handler is still running its loop, so the
// closing flag is set before anything is torn down. Only then are the cursor released, the player
// stopped and the held picture closed. New clean-up belongs before Closed is emitted.
void TForm1::closeEvent(QCloseEvent* e) {
    // Loops inside handlers (playback, analyses, waits) end at their next pass.
    motra::SetProgramClosing(true);
    motra::WartenPruefen();
    motra::CursorClip::Release();
    // Asks a running stretch playback to stop, in addition to stopping the player itself.
    AbspielStopp = true;
    MediaPlayer1->Stop();
    // The held picture is closed only if one is open; the beep sounds in that case alone.
    if (KontextOffen) {
        Kontextschliessen();
        motra::Beep(motra::BeepKind::Type1);
    }
    e->accept();
    QMainWindow::closeEvent(e);
    // Emitted before EndProgram, so directly connected receivers finish their work before the
    // program is ended.
    emit Closed();
    // The close is never refused and ends the program with every other window.
    motra::EndProgram();
}

// Goes through close, so the menu entry takes the same path through closeEvent as the title bar's
// close button.
void TForm1::MenueBeenden1Click() { close(); }
