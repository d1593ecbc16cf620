/*
 * Builds and runs the control panel for measuring by hand in the film. Its film buttons drive the
 * main window's player and then read the position back into the panel, with the values of two
 * scroll bars as limits. There are two ways out: the evaluation button hides the panel, keeps the
 * measured data and signals that an evaluation is wanted, while closing the panel drops the
 * calibration, empties the table and gives the film back to the video window. The clickable
 * pictures are plain labels whose mouse releases come through the event filter.
 */
#include "workbench/unit6.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "core/manual.h"
#include "measurement/messung.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"
#include "workbench/unit7.h"

namespace core = motra::core;

namespace {

// The height decides how much of the fixed layout is in view: at 248 the panel at y = 224 shows
// its top 24 rows with the caption, and its pictures, from y = 250, are cut off; 432 has room for
// the labels down to the last at y = 370.
constexpr int kBreite = 140;
constexpr int kHoeheAnfang = 247;
constexpr int kHoeheKlein = 248;
constexpr int kHoeheGross = 432;

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint at) {
    auto* l = new QLabel(text, parent);
    l->move(at);
    l->adjustSize();
    return l;
}

QToolButton* MakeFilmButton(QWidget* parent, int index, const QString& caption, const QString& picture,
                            const QString& hint) {
    auto* b = new QToolButton(parent);
    // A pitch of 27 for a width of 25 leaves gaps of 2; index 4 starts at 3 + 4 * 27 = 111 and
    // ends at 136, inside the bar's width of 140.
    b->setGeometry(3 + index * 27, 2, 25, 22);
    if (picture.isEmpty()) {
        b->setText(caption);
    } else {
        b->setIcon(QIcon(picture));
        b->setIconSize(QSize(16, 16));
    }
    b->setToolTip(hint);
    return b;
}

// The expand and collapse arrows: a small black triangle pointing down or up.
QPixmap Pfeil(bool nachUnten) {
    QPixmap pm(20, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    // The two triangles mirror each other about the middle height 8.5 of the 17 rows, since 4 + 13
    // = 17, so the arrow does not shift when one replaces the other.
    const QPolygonF down{QPointF(3, 4), QPointF(17, 4), QPointF(10, 13)};
    const QPolygonF up{QPointF(3, 13), QPointF(17, 13), QPointF(10, 4)};
    p.drawPolygon(nachUnten ? down : up);
    return pm;
}

QLabel* MakeImage(QWidget* parent, QRect geometry, const QPixmap& picture, const QString& hint) {
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setPixmap(picture);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(hint);
    return l;
}

}  // namespace

TForm6::TForm6(motra::Messung& messung, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      messung_(messung) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Manuell"));

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, kBreite, 65);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Aufleuchten colours this panel through its palette, which shows only if the panel fills its
    // own background.
    Panel2->setAutoFillBackground(true);
    Label2 = MakeLabel(Panel2, QStringLiteral("Bildnummer:"), QPoint(6, 6));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("0"), Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(84, 6, 26, 16);
    Label8 = new QLabel(Panel2);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(6, 26, 130, 16);
    Label9 = new QLabel(Panel2);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setGeometry(6, 44, 130, 16);
    BitBtn4 = motra::Hilfeknopf(Panel2, QPoint(kBreite - 27, 2));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    connect(BitBtn4, &QToolButton::clicked, this, &TForm6::BitBtn4Click);

    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 68, kBreite, 26);
    SpeedButton1 = MakeFilmButton(ToolBar1, 0, QString(), QStringLiteral(":/pictures/mp_play.png"), QStringLiteral("Play"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = MakeFilmButton(ToolBar1, 1, QString(), QStringLiteral(":/pictures/mp_stop.png"), QStringLiteral("Stop"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    // The places follow the index, not the names: ToolButton2, one frame back, stands left of
    // ToolButton1, back to the start.
    ToolButton2 = MakeFilmButton(ToolBar1, 2, QStringLiteral("<"), QString(), QStringLiteral("Bild zurück"));
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton1 = MakeFilmButton(ToolBar1, 3, QStringLiteral("|<"), QString(), QStringLiteral("Anfang"));
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton3 = MakeFilmButton(ToolBar1, 4, QStringLiteral(">"), QString(), QStringLiteral("Bild vor"));
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
    connect(ToolButton1, &QToolButton::clicked, this, &TForm6::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TForm6::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TForm6::ToolButton3Click);

    kalibrierenBtn = new QPushButton(QStringLiteral("Kalibrieren"), this);
    kalibrierenBtn->setObjectName(QStringLiteral("kalibrierenBtn"));
    kalibrierenBtn->setGeometry(4, 104, kBreite - 8, 25);
    kalibrierenBtn->setToolTip(QString::fromUtf8(core::kEichHinweis));
    connect(kalibrierenBtn, &QPushButton::clicked, this, &TForm6::kalibrierenBtnClick);
    NullpunktBtn = new QPushButton(QStringLiteral(" Nullpunkt"), this);
    NullpunktBtn->setObjectName(QStringLiteral("NullpunktBtn"));
    NullpunktBtn->setGeometry(4, 128, kBreite - 8, 25);
    NullpunktBtn->setToolTip(QStringLiteral("Koordinatennullpunkt verschieben"));
    connect(NullpunktBtn, &QPushButton::clicked, this, &TForm6::NullpunktBtnClick);
    DiagrammBtn = new QPushButton(QStringLiteral(" Auswertung"), this);
    DiagrammBtn->setObjectName(QStringLiteral("DiagrammBtn"));
    DiagrammBtn->setGeometry(4, 160, kBreite - 8, 33);
    DiagrammBtn->setToolTip(QStringLiteral("Diagrammauswertung"));
    connect(DiagrammBtn, &QPushButton::clicked, this, &TForm6::DiagrammBtnClick);

    // Both arrows share one place, and exactly one is visible: this one while the panel is
    // collapsed, Image5 while it is expanded.
    Image4 = MakeImage(this, QRect(60, 200, 20, 17), Pfeil(true), QStringLiteral("Erweitern"));
    Image4->setObjectName(QStringLiteral("Image4"));
    Image5 = MakeImage(this, QRect(60, 200, 20, 17), Pfeil(false), QStringLiteral("Verkleinern"));
    Image5->setObjectName(QStringLiteral("Image5"));
    Image4->setCursor(Qt::PointingHandCursor);
    Image5->setCursor(Qt::PointingHandCursor);
    Image5->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 224, kBreite, 74);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label1 = MakeLabel(Panel1, QStringLiteral("Mauseigerform:"), QPoint(6, 4));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The pictures of the overlay's pointer shapes 1 to 3 (cursor pictures 5, 6, 7).
    Image1 = MakeImage(Panel1, QRect(6, 26, 40, 40), QPixmap(QStringLiteral(":/cursors/cursor5.png")), QString());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = MakeImage(Panel1, QRect(50, 26, 40, 40), QPixmap(QStringLiteral(":/cursors/cursor6.png")), QString());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = MakeImage(Panel1, QRect(94, 26, 40, 40), QPixmap(QStringLiteral(":/cursors/cursor7.png")), QString());
    Image3->setObjectName(QStringLiteral("Image3"));
    // A QLabel has no click signal, so eventFilter turns mouse releases on these into clicks.
    for (QLabel* l : {Image1, Image2, Image3, Image4, Image5}) l->installEventFilter(this);

    Label4 = MakeLabel(this, QStringLiteral("Rechte Maustaste:"), QPoint(6, 312));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = MakeLabel(this, QStringLiteral("1 Bild vor"), QPoint(16, 330));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = MakeLabel(this, QStringLiteral("Linke Maustaste:"), QPoint(6, 352));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = MakeLabel(this, QStringLiteral("Position erfassen"), QPoint(16, 370));
    Label7->setObjectName(QStringLiteral("Label7"));
    for (QLabel* l : {Label4, Label6}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->adjustSize();
    }
    // In the screen's top-left corner rather than where a desktop puts a dialog of
    // the overlay (its middle, over the film); where the user moves it, it stays.
    move(0, 0);
    // Runs last because it writes to Label3, which must exist by then.
    FormCreate();
}

void TForm6::FormCreate() {
    KalibrierungGefragt = false;
    SetHoehe(kHoeheAnfang);
    PositionZeigen();
}

// A fixed size also keeps the user from resizing the panel, so its height changes by code alone.
void TForm6::SetHoehe(int h) { setFixedSize(kBreite, h); }

void TForm6::PositionZeigen() {
    // The constructor gets here too, through FormCreate; the test covers a Form1 that is not set
    // yet.
    if (Form1) Label3->setText(QString::number(Form1->MediaPlayer1->Position()));
}

void TForm6::Aufleuchten(bool an) {
    QPalette p = Panel2->palette();
    // The normal colour comes from the window's own palette, since the panel's copy may still hold
    // the green from the last call.
    p.setColor(QPalette::Window, an ? QColor(0, 128, 0) : palette().color(QPalette::Button));
    Panel2->setPalette(p);
    // repaint() draws at once; update() would wait for the event loop, and a short flash could
    // pass unseen.
    Panel2->repaint();
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of the left button; true ends the event here, so the label does not see
    // it. Other events go on to their label.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Image1) Image1Click();
        else if (watched == Image2) Image2Click();
        else if (watched == Image3) Image3Click();
        else if (watched == Image4) Image4Click();
        else if (watched == Image5) Image5Click();
        else return QWidget::eventFilter(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- film

void TForm6::SpeedButton1Click() {
    Form1->MediaPlayer1->Play(Form1->ScrollBar2->value(), Form1->ScrollBar3->value());
    PositionZeigen();
}

void TForm6::SpeedButton2Click() {
    Form1->MediaPlayer1->Stop();
    PositionZeigen();
}

// A frame the player cannot show leaves the one on view: the step does nothing.
void TForm6::ToolButton1Click() {
    if (!Form1->MediaPlayer1->SetPosition(Form1->ScrollBar2->value())) return;
    PositionZeigen();
}

void TForm6::ToolButton2Click() {
    const auto back = core::BildZurueck(Form1->MediaPlayer1->Position(), Form1->ScrollBar2->value());
    // An empty result means there is no step to take, so the player is left alone and the number
    // shown stays valid.
    if (!back) return;
    if (!Form1->MediaPlayer1->SetPosition(*back)) return;
    PositionZeigen();
}

void TForm6::ToolButton3Click() {
    motra::MediaPlayer* player = Form1->MediaPlayer1;
    const auto next = core::BildVor(player->Position(), Form1->ScrollBar3->value(), player->Length());
    if (!next) return;
    if (!player->SetPosition(*next)) return;
    PositionZeigen();
}

// --- size and help

void TForm6::Image4Click() {
    Image4->hide();
    Image5->show();
    SetHoehe(kHoeheGross);
}

void TForm6::Image5Click() {
    Image4->show();
    Image5->hide();
    SetHoehe(kHoeheKlein);
}

void TForm6::BitBtn4Click() {
    if (Form10) Form10->ZeigeHilfe(core::Hilfetext::Manuell);
}

void TForm6::keyPressEvent(QKeyEvent* e) {
    FormKeyDown();
    e->accept();
}

void TForm6::FormKeyDown() { motra::Beep(); }

// --- evaluation

void TForm6::DiagrammBtnClick() {
    const motra::GridCells* t = &messung_.tabelle1;
    if (!core::GenugMesswerte(t->RowCount())) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgZuWenigMesswerte), motra::MessageKind::Information);
        return;
    }
    std::vector<std::string> x;
    // Starts below heading row 0 and takes the x column: a table with 5 rows gives the texts of
    // rows 1 to 4.
    for (int r = 1; r < t->RowCount(); ++r) x.push_back(t->Cell(1, r).toStdString());
    // Skipped frames bring a warning but do not stop the evaluation.
    if (core::BildUebersprungen(x))
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgUebersprungen), motra::MessageKind::Warning);
    // Hidden rather than closed: close() would run FormClose, which empties the table and resets
    // the calibration, and with them the data to be evaluated.
    hide();
    // The evaluation window scales its x-y diagram to the overlay's picture and hands
    // back to this panel when it closes.
    messung_.Auswertungsquelle = motra::Auswertungsquelle::Manuell;
    // Sent after Auswertungsquelle is set, so that a slot called directly by the signal already
    // finds it.
    emit Auswertunggewuenscht();
}

// --- leaving manual measurement

void TForm6::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
}

// Takes manual measurement apart in order: waiting input ends before the overlay closes, and the
// player has its display back before the two seeks at the end bring the first frame there.
void TForm6::FormClose() {
    // 1. Pending picks and a pending length end without effect.
    Abbrechen();
    // 2.
    if (height() < 40) SetHoehe(kHoeheGross);
    // 3. The overlay hides only now.
    Form1->ManuellEnde = true;
    // ManuellEnde is true just for this call, so code that runs during the close can tell this
    // close from others.
    Form7->close();
    Form1->ManuellEnde = false;
    // 4., 5.
    Form1->show();
    motra::MediaPlayer* player = Form1->MediaPlayer1;
    player->Stop();
    player->SetDisplay(Form3->Display);
    // The rectangle takes the size of the surface, not of the widget, so the film's picture is
    // placed in picture pixels.
    player->SetDisplayRect(QRect(QPoint(0, 0), Form3->Display->Surface().Size()));
    // 6.
    KalibrierungGefragt = false;
    // Both factors are reset together, and with KalibrierungGefragt cleared as well the state
    // matches a panel on which no calibration has been done.
    messung_.Eichfaktor = core::kUngeeicht;
    messung_.EvalEichfaktor = core::kUngeeicht;
    messung_.Anzeigebreite = messung_.Videobreite;
    messung_.Anzeigehoehe = messung_.Videohoehe;
    // 7.
    Form1->Tabelleleeren();
    // 8.
    Zeigerzuruecksetzen();
    // 9., 10. The video window shows the film's first frame. Seeks that fail leave a
    // frame the player shows, and the timer puts the bar where the player is.
    Form3->show();
    (void)player->Next();
    (void)player->Previous();
}
