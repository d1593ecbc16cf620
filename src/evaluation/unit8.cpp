// The evaluation window: its controls, creation, opening, paint rule, beeps and grid keys.
#include "evaluation/unit8.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "core/derived.h"
#include "core/diagrams.h"
#include "core/evaluationlayout.h"
#include "core/measurement.h"
#include "core/numbertext.h"
#include "measurement/evaluationhost.h"
#include "measurement/messung.h"
#include "platform/chart.h"
#include "platform/menustyle.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"

namespace core = motra::core;

namespace {

constexpr int kZeilenhoehe = 24;  // the grids' default row height

// The frame is a plain sibling of the radio buttons placed over it, not their container. Widgets
// created later stack above earlier ones, so a bevel has to be made before the buttons it
// surrounds, or it would cover them and take their clicks. The parent owns the frame.
QFrame* MakeBevel(QWidget* parent, QRect r) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setLineWidth(2);
    f->setGeometry(r);
    return f;
}

// The cells are as narrow as the layout makes them (64 pixels for a value): the font
// is chosen so that a value with five decimals, such as a velocity "-123.45678", shows
// whole rather than cut off with an ellipsis. A condensed face keeps it as large as
// that allows.
QFont Tabellenschrift(const QFont& base) {
    QFont f(base);
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                   QStringLiteral("Arial Narrow")});
    // Tries sizes downwards from the base font's pixel size, but at least 12, and stops at the
    // first whose sample text fits into 56 pixels. A base of 13 is tried as 13, 12, 11, 10 and 9.
    // If even 9 is too wide the loop simply ends and the font stays at 9, so the result is never
    // smaller than that.
    for (int px = std::max(QFontInfo(base).pixelSize(), 12); px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(QStringLiteral("-123.45678")) <= TForm8::kZellenbreite) break;
    }
    return f;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption, QPoint at) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->move(at);
    // As wide as its text: a click beside the caption is no click on the button.
    b->adjustSize();
    return b;
}

}  // namespace

// The build order carries dependencies. The central widget comes first because the builders take
// it as parent; the side panels follow the two group boxes they must lie above; the Connect
// methods run once the controls exist; FormCreate comes last because it measures from the finished
// chart and scroll box. Both references are kept, not copied, so the measurement and the host have
// to outlive the window.
TForm8::TForm8(motra::Messung& messung, motra::EvaluationHost& host, QWidget* parent)
    : QMainWindow(parent), messung_(messung), host_(host) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Auswertung"));
    // Title bar with the system menu and the close box only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form8Flaeche"));
    setCentralWidget(central);
    // A hidden widget gets its resize event only when it is about to be shown. That is why
    // resizeEvent may use ScrollBox1 and its content without checking for null, although they do
    // not exist yet here. Showing the window before BuildTables has run would break this.
    resize(1007, 680 + 24);

    BuildMenus();
    BuildDiagramButtons();
    BuildPhaseButtons();
    BuildSidePanels();
    BuildChart();
    BuildTables();
    ConnectMenus();
    ConnectExport();
    ConnectImport();

    // The window previews keys before its controls and hears clicks on its own
    // surface: one application-wide filter sees them all.
    qApp->installEventFilter(this);
    FormCreate();
}

void TForm8::BuildMenus() {
    QMenuBar* bar = menuBar();
    MenueDatei = bar->addMenu(QStringLiteral("Datei"));
    MenueDatei->setObjectName(QStringLiteral("MenueDatei"));
    Datentabelleoeffnen1 = MenueDatei->addAction(QStringLiteral("Datentabelle öffnen"));
    Datentabelleoeffnen1->setObjectName(QStringLiteral("Datentabelleoeffnen1"));
    Speichern1 = MenueDatei->addAction(QStringLiteral("&Speichern"));
    Speichern1->setObjectName(QStringLiteral("Speichern1"));
    Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenueDatei->addSeparator();
    Beenden1 = MenueDatei->addAction(QStringLiteral("Sch&ließen"));
    Beenden1->setObjectName(QStringLiteral("Beenden1"));
    Beenden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Anzeige = bar->addMenu(QStringLiteral("&Ansicht"));
    Anzeige->setObjectName(QStringLiteral("Anzeige"));
    Phasenraum1 = Anzeige->addAction(QStringLiteral("&Phasenraum"));
    Phasenraum1->setObjectName(QStringLiteral("Phasenraum1"));
    Phasenraum1->setCheckable(true);
    Normalraum1 = Anzeige->addAction(QStringLiteral("&Diagramm"));
    Normalraum1->setObjectName(QStringLiteral("Normalraum1"));
    Normalraum1->setCheckable(true);
    Normalraum1->setChecked(true);
    Menue1dim = Anzeige->addMenu(QStringLiteral("1-dimensional"));
    Menue1dim->setObjectName(QStringLiteral("Menue1dim"));
    // A submenu's title is itself an action, and making it checkable lets the title carry a tick
    // for the whole dimension. Opening a submenu does not toggle that tick, so it has to be set by
    // code.
    Menue1dim->menuAction()->setCheckable(true);
    Menue1dim_st = Menue1dim->addAction(QStringLiteral("s-t Diagramm"));
    Menue1dim_st->setObjectName(QStringLiteral("Menue1dim_st"));
    Menue1dim_stvt = Menue1dim->addAction(QStringLiteral("s-t und v-t Diagramme"));
    Menue1dim_stvt->setObjectName(QStringLiteral("Menue1dim_stvt"));
    Menue2dim = Anzeige->addMenu(QStringLiteral("2-dimensional"));
    Menue2dim->setObjectName(QStringLiteral("Menue2dim"));
    Menue2dim->menuAction()->setCheckable(true);
    Menue2dim->menuAction()->setChecked(true);
    Menue2dimKoordinaten = Menue2dim->addAction(QStringLiteral("Koordinaten"));
    Menue2dimKoordinaten->setObjectName(QStringLiteral("Menue2dimKoordinaten"));
    MenueKoordinatenv = Menue2dim->addAction(QStringLiteral("Koordinaten und Geschwindigkeiten"));
    MenueKoordinatenv->setObjectName(QStringLiteral("MenueKoordinatenv"));
    MenueKoordinatenva = Menue2dim->addAction(QStringLiteral("Koordinaten, Geschwindigkeiten und Beschleunigungen"));
    MenueKoordinatenva->setObjectName(QStringLiteral("MenueKoordinatenva"));
    // The items belong to no QActionGroup, so Qt does not untick the others when one is chosen.
    // Whoever changes the level must clear the old tick as well as set the new one, on the item
    // and on its submenu title.
    for (QAction* a : {Menue1dim_st, Menue1dim_stvt, Menue2dimKoordinaten, MenueKoordinatenv, MenueKoordinatenva})
        a->setCheckable(true);
    MenueKoordinatenva->setChecked(true);
    Anzeige->addSeparator();
    MenuFarbe1 = Anzeige->addAction(QStringLiteral("Farbe1"));
    MenuFarbe1->setObjectName(QStringLiteral("MenuFarbe1"));
    MenuFarbe1->setCheckable(true);
    MenuFarbe1->setChecked(true);
    {
        QPixmap swatch(12, 12);
        swatch.fill(Qt::red);
        MenuFarbe1->setIcon(QIcon(swatch));
        motra::ShowTickAndPicture(Anzeige);  // the tick shows beside the colour
    }
    // The entry keeps its check mark whatever the user does.
    connect(MenuFarbe1, &QAction::triggered, this, [this] {
        // Clicking a checkable action flips its mark before triggered is emitted, so the mark is
        // off at this point and has to be set again.
        MenuFarbe1->setChecked(true);
        MenuFarbe1Click();
    });
    connect(Phasenraum1, &QAction::triggered, this, [this] {
        // The check marks are the view's state; the handlers set them themselves.
        Phasenraum1->setChecked(!Phasenraum1->isChecked());
        Phasenraum1Click();
    });
    connect(Normalraum1, &QAction::triggered, this, [this] {
        Normalraum1->setChecked(!Normalraum1->isChecked());
        Normalraum1Click();
    });

    MenueHilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    MenueHilfe->setObjectName(QStringLiteral("MenueHilfe"));
    MotraHilfe1 = MenueHilfe->addAction(QStringLiteral("Motra &Hilfe"));
    MotraHilfe1->setObjectName(QStringLiteral("MotraHilfe1"));
    MotraHilfe1->setShortcut(QKeySequence(Qt::Key_F1));
    MenueHilfe->addSeparator();
    Info1 = MenueHilfe->addAction(QStringLiteral("&Info"));
    Info1->setObjectName(QStringLiteral("Info1"));
}

void TForm8::BuildDiagramButtons() {
    QWidget* c = centralWidget();
    GroupBox1 = new QGroupBox(QStringLiteral("Diagramme"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(5, 0, 121, 369);
    Panel3 = new QFrame(GroupBox1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::NoFrame);
    Panel3->setGeometry(2, 18, 117, 268);
    Bevel1 = MakeBevel(Panel3, QRect(4, 2, 109, 98));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel2 = MakeBevel(Panel3, QRect(4, 104, 109, 76));
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel3 = MakeBevel(Panel3, QRect(4, 184, 109, 76));
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    XY = MakeRadio(Panel3, QStringLiteral("XY"), QStringLiteral("x - y"), {14, 7});
    st = MakeRadio(Panel3, QStringLiteral("st"), QStringLiteral("s - t"), {14, 30});
    xt = MakeRadio(Panel3, QStringLiteral("xt"), QStringLiteral("x - t"), {14, 53});
    yt = MakeRadio(Panel3, QStringLiteral("yt"), QStringLiteral("y - t"), {14, 76});
    vt = MakeRadio(Panel3, QStringLiteral("vt"), QStringLiteral("v - t"), {14, 109});
    vxt = MakeRadio(Panel3, QStringLiteral("vxt"), QStringLiteral("vx - t"), {14, 132});
    vyt = MakeRadio(Panel3, QStringLiteral("vyt"), QStringLiteral("vy - t"), {14, 155});
    at = MakeRadio(Panel3, QStringLiteral("at"), QStringLiteral("a - t"), {14, 189});
    axt = MakeRadio(Panel3, QStringLiteral("axt"), QStringLiteral("ax - t"), {14, 212});
    ayt = MakeRadio(Panel3, QStringLiteral("ayt"), QStringLiteral("ay - t"), {14, 235});
    Diagrammknoepfe = new QButtonGroup(this);
    Diagrammknoepfe->setObjectName(QStringLiteral("Diagrammknoepfe"));
    // In an exclusive group, selecting one button deselects the former one and both emit toggled.
    // The test for on in the handler lets only the new button through, so a change draws once.
    // Selecting a button that is already selected emits nothing; to draw the same diagram again,
    // call refresh instead.
    Diagrammknoepfe->setExclusive(true);
    for (QRadioButton* b : {XY, st, xt, yt, vt, vxt, vyt, at, axt, ayt}) {
        Diagrammknoepfe->addButton(b);
        // Runs when the button becomes selected, by the user or by the program.
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on) RadioClick(b);
        });
    }
}

void TForm8::BuildPhaseButtons() {
    QWidget* c = centralWidget();
    GroupBox2 = new QGroupBox(QStringLiteral("Phasenraum"), c);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(5, 0, 121, 313);
    MakeBevel(GroupBox2, QRect(6, 20, 109, 76));
    MakeBevel(GroupBox2, QRect(6, 100, 109, 76));
    rv = MakeRadio(GroupBox2, QStringLiteral("rv"), QStringLiteral("r - v"), {16, 25});
    rv->setEnabled(false);
    xvx = MakeRadio(GroupBox2, QStringLiteral("xvx"), QStringLiteral("x - vx"), {16, 48});
    yvy = MakeRadio(GroupBox2, QStringLiteral("yvy"), QStringLiteral("y - vy"), {16, 71});
    va = MakeRadio(GroupBox2, QStringLiteral("va"), QStringLiteral("v - a"), {16, 105});
    vxax = MakeRadio(GroupBox2, QStringLiteral("vxax"), QStringLiteral("vx - ax"), {16, 128});
    vyay = MakeRadio(GroupBox2, QStringLiteral("vyay"), QStringLiteral("vy - ay"), {16, 151});
    Phasenknoepfe = new QButtonGroup(this);
    Phasenknoepfe->setObjectName(QStringLiteral("Phasenknoepfe"));
    Phasenknoepfe->setExclusive(true);
    // rv joins the group without a handler: it is disabled for the user, and even when selected by
    // code it would not call Radioclick2.
    Phasenknoepfe->addButton(rv);
    // Selected before the connections below are made, on purpose: Radioclick2 would otherwise run
    // here, while the chart is still null because BuildChart comes later.
    xvx->setChecked(true);
    for (QRadioButton* b : {xvx, yvy, va, vxax, vyay}) {
        Phasenknoepfe->addButton(b);
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on) Radioclick2(b);
        });
    }
    GroupBox2->hide();
}

void TForm8::BuildSidePanels() {
    QWidget* c = centralWidget();
    Panel2 = new QFrame(c);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    // This panel lies within the area of GroupBox1 (y 288 to 361 of 369) but is a child of the
    // central widget. As a sibling of both group boxes it does not vanish when one of them is
    // hidden, and it needs the raise below to stay on top of them.
    Panel2->setGeometry(14, 288, 105, 73);
    Trendlinie = new QPushButton(QString::fromUtf8(core::kTrendlinieAus), Panel2);
    Trendlinie->setObjectName(QStringLiteral("Trendlinie"));
    Trendlinie->setGeometry(3, 3, 99, 24);
    QFont klein = Panel2->font();
    klein.setPixelSize(11);
    Label2 = new QLabel(QStringLiteral("Stärke der"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(klein);
    // Both captions start at x = 4 and are 58 wide, so they end at 62, exactly where the spin box
    // begins. The small font is what keeps them within that width.
    Label2->setGeometry(4, 33, 58, 15);
    Label1 = new QLabel(QStringLiteral("Glättung:"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(klein);
    Label1->setGeometry(4, 50, 58, 15);
    SpinEdit1 = new QSpinBox(Panel2);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(62, 36, 40, 28);
    // Starting from 5 in steps of 2, the arrows reach 1, 3, 5, 7 and 9, and a step beyond either
    // end is held at the bound. The value stays odd only because it cannot be typed; a setValue
    // from code with an even number would be accepted.
    SpinEdit1->setRange(1, 9);
    SpinEdit1->setSingleStep(2);
    SpinEdit1->setValue(5);
    SpinEdit1->setToolTip(QString());  // the hint is kept but not shown
    SpinEdit1->setProperty("Hint", QStringLiteral("Stärke der Glättung"));
    SpinEdit1->findChild<QLineEdit*>()->setReadOnly(true);  // the number cannot be typed or erased
    connect(Trendlinie, &QPushButton::clicked, this, &TForm8::TrendlinieClick);
    // Connected after the range and the start value are set, so that SpinEdit1Change does not run
    // while the chart and the tables are still missing.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TForm8::SpinEdit1Change);
    Panel2->raise();

    Panel1 = new QFrame(c);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(5, 376, 121, 129);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&Export"));
    SpeedButton1->setGeometry(4, 4, 113, 32);
    // The three format buttons need no button group: radio buttons with the same parent exclude
    // each other by default. A further format has to be a child of Panel1 too, or it could be
    // selected alongside one of these.
    RadioButton3 = new QRadioButton(QStringLiteral("zu Excel"), Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setGeometry(10, 44, 105, 22);
    RadioButton3->setChecked(true);
    RadioButton1 = new QRadioButton(QStringLiteral("Text-Format"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(10, 70, 105, 22);
    RadioButton1->setToolTip(QStringLiteral("Nachkommastellen mit Komma getrennt, Spalten durch Tabstop getrennt"));
    RadioButton2 = new QRadioButton(QStringLiteral("Daten (*.csv)"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(10, 96, 105, 22);
    RadioButton2->setToolTip(QStringLiteral("Nachkommastellen mit Punkt getrennt"));

    SpeedButton2 = new QToolButton(c);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("Exit"));
    SpeedButton2->setGeometry(5, 512, 121, 41);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm8::SpeedButton2Click);
}

void TForm8::BuildChart() {
    Diagramm = new motra::Chart(centralWidget());
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setGeometry(128, 0, 793, 489);
    using K = motra::ChartSeries::Kind;
    using M = motra::ChartSeries::Marker;
    Series1 = Diagramm->AddSeries(K::Points, M::Cross, Qt::red);
    Series3 = Diagramm->AddSeries(K::Points, M::Circle, Qt::red, 3);
    Series5 = Diagramm->AddSeries(K::Line, M::None, Qt::red);
    connect(Diagramm, &motra::Chart::DoubleClicked, this, &TForm8::DiagrammDblClick);
    connect(Diagramm, &motra::Chart::ClickSeries, this,
            [this](motra::ChartSeries* s, int i) { DiagrammClickSeries(s, i); });
    // A child of the chart, so it floats over the plot and moves with it. It fills its own
    // background to stay readable above points and lines.
    Label3 = new QLabel(QStringLiteral(" bitte warten..."), Diagramm);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAutoFillBackground(true);
    Label3->move(150, 150);
    Label3->hide();
}

// Needs ScrollBox1Inhalt, which becomes the grid's parent. kopf is called on two scratch tables of
// one row just to measure the header texts; the grid's own headers are not written here. The grid
// is returned hidden, and because it was hidden explicitly, showing the window does not reveal it:
// something has to show it by name.
motra::TStringGrid* TForm8::MakeGrid(int left, Kopfschreiber kopf, const std::array<int, 5>& entwurf) {
    auto* g = new motra::TStringGrid(5, ScrollBox1Inhalt);
    g->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    g->verticalHeader()->setMinimumSectionSize(4);
    // The grids never scroll by themselves. The surrounding scroll box moves all three together,
    // which keeps their rows side by side.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFrameShape(QFrame::NoFrame);
    g->setShowGrid(true);
    g->setFont(Tabellenschrift(g->font()));
    // The header row is drawn in the cells' font. Set on the header itself, the font
    // stays when a style sheet of the header is set again (an inherited one would not).
    g->horizontalHeader()->setFont(g->font());
    // Every column as wide as the layout makes it, and wider where its header needs it in
    // either unit, so no header shows cut whether the table is in pixels or in metres;
    // the grid is as wide as its columns.
    core::TextTable pixel(5, 1);
    core::TextTable meter(5, 1);
    kopf(pixel, core::Einheit::Pixel);
    kopf(meter, core::Einheit::Meter);
    // Qt sizes a header section for its text in bold; it is drawn in the plain font.
    QFont fett = g->font();
    fett.setBold(true);
    const QFontMetrics kopfmass(fett);
    int breite = 0;
    for (int c = 0; c < 5; ++c) {
        // The header text gets the same 8 pixels of margin as a cell (64 - 56). In a column laid
        // out 64 wide, a header of 56 pixels just fits, while one of 60 needs 68 and widens the
        // column to that. The layout's width is thus a lower bound, never cut down.
        const int w = std::max({entwurf[size_t(c)],
                                kopfmass.horizontalAdvance(QString::fromStdString(pixel.Cell(c, 0))) + kZellenrand,
                                kopfmass.horizontalAdvance(QString::fromStdString(meter.Cell(c, 0))) + kZellenrand});
        g->SetColWidth(c, w);
        breite += w;
    }
    g->setGeometry(left, 0, breite, kZeilenhoehe * 2 + 21);
    // The filter receives the character by value, lets Tabelle1KeyPress replace it through its
    // reference parameter, and hands back the result, so the grid goes on with the filtered
    // character and not the typed one.
    g->SetKeyFilter([this](QChar k) {
        Tabelle1KeyPress(k);
        return k;
    });
    g->hide();
    return g;
}

void TForm8::BuildTables() {
    ScrollBox1 = new QScrollArea(centralWidget());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(8, 584, core::kTabellenbox.breite, core::kTabellenbox.hoehe);
    QPalette p = ScrollBox1->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    ScrollBox1->setPalette(p);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    ScrollBox1->setAutoFillBackground(true);
    ScrollBox1Inhalt = new QWidget;
    ScrollBox1Inhalt->setObjectName(QStringLiteral("ScrollBox1Inhalt"));
    ScrollBox1Inhalt->setAutoFillBackground(false);
    constexpr int kAbstand = 5;  // grey room between two grids
    Tabelle1 = MakeGrid(0, core::KopfPosition, {47, 64, 64, 64, 64});
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    // QRect::right() is the last pixel inside, hence the + 1. With the layout's widths Tabelle1 is
    // 303 wide and right() is 302, so the next grid starts at 308. The grids must be made from
    // left to right, since a header may have widened the one before.
    tabelle1v = MakeGrid(Tabelle1->geometry().right() + 1 + kAbstand, core::KopfGeschwindigkeit, {75, 64, 64, 64, 57});
    tabelle1v->setObjectName(QStringLiteral("tabelle1v"));
    tabelle1a = MakeGrid(tabelle1v->geometry().right() + 1 + kAbstand, core::KopfBeschleunigung, {75, 64, 64, 64, 48});
    tabelle1a->setObjectName(QStringLiteral("tabelle1a"));
    // The content has no layout, so its size is set by hand before the scroll area takes it over;
    // setWidget would otherwise fall back on the size hint. At the layout's widths this is 952
    // pixels. The scroll area does not stretch its content by default, so later changes in table
    // length need another resize. From setWidget on, the scroll area owns the content.
    ScrollBox1Inhalt->resize(tabelle1a->geometry().right() + 1, 90);
    ScrollBox1->setWidget(ScrollBox1Inhalt);
}

void TForm8::FormCreate() {
    // As wide as the screen, shown maximised; the chart ends 10 pixels above the
    // tables and 10 pixels before the right edge.
    if (QScreen* s = QGuiApplication::primaryScreen()) resize(s->availableGeometry().width(), height());
    setWindowState(Qt::WindowMaximized);
    // Uses the width set two lines above, since maximising takes effect only when the window is
    // shown. On a screen 1920 wide the chart becomes 1920 - 128 - 10 = 1782 by 584 - 10 = 574.
    // resizeEvent adjusts only the tables, so the chart keeps this size when the window changes.
    Diagramm->resize(width() - Diagramm->x() - 10, ScrollBox1->y() - 10);
}

void TForm8::Oeffnen(motra::Auswertungsquelle quelle) {
    Diagramm->UndoZoom();
    // Set before the row check, so the refusal below has to put it back. It goes back to
    // Datentabelle in every case, not to the value it had before the call. The zoom has been
    // undone by then even if the opening is refused.
    messung_.Auswertungsquelle = quelle;
    if (!core::GenugMesswerte(messung_.tabelle1.RowCount())) {
        motra::ShowMessage(host_.Hauptfenster(), QString::fromUtf8(core::kMsgZuWenigMesswerte),
                           motra::MessageKind::Information);
        messung_.Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
        return;
    }
    MenuFarbe1->setVisible(true);
    MenuFarbe1->setChecked(true);
    ScrollBox1->setVisible(true);
    // The tables have to be filled before the plot is drawn. The window is shown last, after the
    // host has given up its windows, so it appears with its content in place.
    Tabelle1fuellen();  // a failure there has been reported; the opening goes on
    xyDiagr1();
    Menueuebernahme();
    host_.Fensterabgeben();
    show();
    raise();
    activateWindow();
}

// Unlike Oeffnen, this neither checks the number of rows nor sets the source, so both must be
// settled by the caller. Tabelle1 is shown by name because MakeGrid hid it.
void TForm8::ManuellOeffnen() {
    show();
    raise();
    activateWindow();
    ScrollBox1->setVisible(true);
    Tabelle1->setVisible(true);
    Tabelle1fuellen();
    Menueuebernahme();
    Diagramm->UndoZoom();
    xyDiagr1();
}

void TForm8::Hervorholen() {
    // A window that was closed stays closed; without this test the show below would open an
    // evaluation nobody asked for.
    if (!isVisible()) return;
    show();
    raise();
    activateWindow();
}

// Runs from within painting and from showEvent, so it must settle: once the buttons and grids
// match the measurement, a further call changes nothing and triggers no new paint. A stage other
// than the two tested here leaves both grids as they are.
void TForm8::FormPaint() {
    const bool beschleunigung = core::BeschleunigungenMoeglich(messung_.tabelle1.RowCount());
    for (QRadioButton* b : {at, axt, ayt})
        if (b->isEnabled() != beschleunigung) b->setEnabled(beschleunigung);
    const core::Tabellenstufe stufe = messung_.Tabellenstufe;
    if (stufe == core::Tabellenstufe::Positionen) {
        tabelle1v->hide();
        tabelle1a->hide();
    } else if (stufe == core::Tabellenstufe::Geschwindigkeiten) {
        tabelle1v->show();
        tabelle1a->hide();
    }
}

void TForm8::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The tables take the room below the chart; the grids need the box's frame and the
    // scroll bar at its side too (a long table scrolls down).
    const int grids = ScrollBox1Inhalt->width() + 2 * ScrollBox1->frameWidth() +
                      ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
    const core::Boxgroesse box = core::Tabellenboxgroesse(grids, centralWidget()->width() - ScrollBox1->x(),
                                                          centralWidget()->height() - ScrollBox1->y());
    ScrollBox1->resize(box.breite, box.hoehe);
}

void TForm8::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FormPaint();
}

void TForm8::Tabelle1KeyPress(QChar& Key) { Key = motra::Nurzahlen(Key); }

void TForm8::SpeedButton2Click() { close(); }

void TForm8::FormMouseDown() { motra::Beep(); }

// 9 is Tab and 10 is what eventFilter passes for Ctrl+Enter; a plain Enter arrives as 13 and stays
// silent. The key is taken by value, so this can only beep and never change or stop it.
void TForm8::FormKeyPress(QChar Key) {
    if (Key == QChar(9) || Key == QChar(10)) motra::Beep();
}

namespace {

// The grid a widget belongs to (the grid itself, its viewport or a cell editor).
motra::TStringGrid* GridOf(QObject* o) {
    // Climbs the parent chain, from a cell editor over the viewport to the grid. A null start or a
    // widget outside the grids ends the loop and yields null.
    for (; o; o = o->parent())
        if (auto* g = qobject_cast<motra::TStringGrid*>(o)) return g;
    return nullptr;
}

}  // namespace

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == centralWidget()) {
        // Returning false below lets the event continue as usual, so FormPaint runs just before
        // the surface is painted. A mouse press also arrives here when a child widget ignored it
        // and Qt passed it up.
        if (type == QEvent::Paint) FormPaint();
        if (type == QEvent::MouseButtonPress) FormMouseDown();
        return false;
    }
    if ((watched == SpinEdit1 || watched->parent() == SpinEdit1) && type == QEvent::KeyPress) {
        // Backspace and Delete would erase the strength: swallowed.
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the event here, so neither the spin box nor the preview below sees
        // these two keys. Both the box and its inner line edit are tested, since either may be the
        // receiver.
        if (k == Qt::Key_Backspace || k == Qt::Key_Delete) return true;
    }
    // The widget test has to come before the cast, because an application-wide filter also
    // receives key events sent to window objects that are no widgets. Comparing window() keeps
    // keys typed in dialogs and other windows out.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // A key goes to the focused widget first and then, when it does not take it, up
        // its parents: look at it once, where it starts.
        QWidget* start = QApplication::focusWidget();
        // Without a focused widget the key is taken at the window itself. Otherwise a key typed
        // into a cell is handled at its editor, and the repeats at the viewport, the grid and the
        // window are left alone, so there is one beep or one redraw per key.
        if (watched != start && !(start == nullptr && watched == this)) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) {
            // The window previews every typed character.
            QChar c = k->text().isEmpty() ? QChar() : k->text().at(0);
            if (k->key() == Qt::Key_Tab) c = QChar(9);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & Qt::ControlModifier))
                c = QChar(10);
            FormKeyPress(c);
        } else if (motra::TStringGrid* g = GridOf(watched); g && !k->isAutoRepeat()) {
            // What is typed into a cell counts at once, as the grid shows it.
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && g->currentIndex().isValid()) {
                // With the model's signals blocked, the view does not learn of the change. It
                // would otherwise answer by loading the cell back into the open editor and disturb
                // the typing. SetCell takes the column first, unlike Qt's row and column order.
                const QSignalBlocker quiet(g->model());
                g->SetCell(g->currentIndex().column(), g->currentIndex().row(), edit->text());
            }
            // Must follow the SetCell above, so that the redraw finds the number just typed.
            // Auto-repeat releases were filtered out, so holding a key down redraws once, when it
            // is let go. Keys that change no text, such as the arrows, redraw as well.
            Tabelle2KeyUp();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
