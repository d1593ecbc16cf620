// The evaluation window: opening from "Auswertung", the derived tables, the diagrams,
// the trend line, the phase space and a redraw after a cell corrected by hand.
#include <qcustomplot.h>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include "app/windows.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/chart.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/frameratedit.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"

using namespace motra::guitest;

namespace {

// One measured frame as cell text. Strings rather than numbers, so that a frame without the object
// can be given as empty cells and the digits reach the table exactly as written.
struct Row {
    QString t;
    QString x;
    QString y;
};

// Fills the main window's measurement table: a header with the y header given, then the rows.
void Messtabelle(const QString& yHeader, const QList<Row>& rows, int bildrate = 25) {
    // The old cells are cleared before the row count changes, so nothing of an earlier test's
    // longer table stays behind. One row more than the data is needed for the header.
    motra::TStringGrid* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    t->ClearCells();
    t->SetRowCount(static_cast<int>(rows.size()) + 1);
    t->SetCell(0, 0, QStringLiteral("Zeit /s"));
    // The x header is made from the y header by swapping capital Y for X: "Y1 /m" becomes "X1 /m".
    // A header with a small y, such as "y/(m)", stays as it is and stands over both columns.
    t->SetCell(1, 0, QString(yHeader).replace(QLatin1Char('Y'), QLatin1Char('X')));
    t->SetCell(2, 0, yHeader);
    int r = 1;
    for (const Row& row : rows) {
        t->SetCell(0, r, row.t);
        t->SetCell(1, r, row.x);
        t->SetCell(2, r, row.y);
        ++r;
    }
    // The rate belongs to the table: rows 0.04 s apart go with the default of 25, rows 1 s apart
    // need a rate of 1.
    Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(bildrate);
}

// The worked example: frame rate 25, metres, the third of four rows empty.
void Beispieltabelle() {
    // Both neighbours of the empty row are filled, so the interval there spans two frames: from
    // 0.04 to 0.12 s vx is (0.5 - 0.2) / 0.08 = 3.75 and vy is (0.1 - 0.3) / 0.08 = -2.5.
    Messtabelle("Y1 /m", {{"0", "0.1", "0.2"}, {"0.04", "0.2", "0.3"}, {"", "", ""}, {"0.12", "0.5", "0.1"}});
}

// A steady motion at frame rate 1: vx is 1, 2, ... 8 in velocity rows 2 to 9.
void Rampentabelle() {
    // The x values grow by 1, 2, ... 8, so with one second between rows vx equals the step and ax
    // is 1 throughout. y stays 0, which makes each expected value a whole number that can be
    // checked by eye.
    Messtabelle("Y1 /Pixel",
                {{"0", "0", "0"},
                 {"1", "1", "0"},
                 {"2", "3", "0"},
                 {"3", "6", "0"},
                 {"4", "10", "0"},
                 {"5", "15", "0"},
                 {"6", "21", "0"},
                 {"7", "28", "0"},
                 {"8", "36", "0"}},
                1);
}

// Goes through the real button, so the checks made before opening run as well. The tests look at
// messages and window state directly after this call.
void Auswertung() { QTest::mouseClick(Find<QPushButton>(Form1, "DiagrammBtn"), Qt::LeftButton); }

// Reads a whole row, empty cells included, so that one comparison covers every column and a
// failure shows which cell differs.
QStringList Zeile(motra::TStringGrid* g, int r) {
    QStringList out;
    for (int c = 0; c < g->ColCount(); ++c) out << g->Cell(c, r);
    return out;
}

// Splitting keeps empty parts: "3||||" gives "3" and four empty strings, and "||||" gives five
// empty ones, as many as the grids have columns. UTF-8 is decoded because a header contains a
// superscript two.
QStringList Felder(const char* s) { return QString::fromUtf8(s).split(QLatin1Char('|')); }

using Punkte = QList<QPointF>;
// Copies the points in the order the series holds them, so the comparisons also check the order.
Punkte PunkteVon(const motra::ChartSeries* s) {
    Punkte out;
    for (int i = 0; i < s->Count(); ++i) out << QPointF(s->XValue(i), s->YValue(i));
    return out;
}

// The size is compared first, since the loop indexes both lists by the length of one. A failing
// check leaves only this helper: it marks the test as failed, but the calling test runs on.
void VergleichePunkte(const Punkte& ist, const Punkte& soll) {
    QCOMPARE(ist.size(), soll.size());
    for (int i = 0; i < ist.size(); ++i) {
        // An absolute tolerance, because many expected values are 0, where a relative one would
        // accept nothing but an exact match. 1e-9 is far below the five decimals of the table
        // cells.
        QVERIFY2(qAbs(ist[i].x() - soll[i].x()) < 1e-9 && qAbs(ist[i].y() - soll[i].y()) < 1e-9,
                 qPrintable(QStringLiteral("point %1: (%2, %3) instead of (%4, %5)")
                                .arg(i)
                                .arg(ist[i].x(), 0, 'g', 12)
                                .arg(ist[i].y(), 0, 'g', 12)
                                .arg(soll[i].x(), 0, 'g', 12)
                                .arg(soll[i].y(), 0, 'g', 12)));
    }
}

// The radio buttons are looked up by object name, which lets the data rows and loops below name a
// diagram by a plain string.
QRadioButton* Knopf(const QString& name) { return Find<QRadioButton>(Form8, name); }

// Where the screenshots of each diagram kind go.
QString Bildordner() {
    // Relative to the directory the test is started from. mkpath also succeeds when the folder
    // exists, so repeated runs write into the same one.
    const QString dir = QDir::current().filePath(QStringLiteral("evaluation-screens"));
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

// All tests share one workbench and its global windows, so state left by one would reach the next;
// init() puts it back before every test and every data row. Most tests follow one path: fill the
// main window's table, press the evaluation button, choose a diagram, then read grids, axes and
// series. Series3 carries the x-y and phase plots, Series1 the points of the time diagrams and
// Series5 their trend line.
class TestEvaluation : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;

private slots:
    // The C locale is set before the windows are built, because widgets and locale objects take
    // the default at their creation. With a German default, number texts could get a decimal comma
    // and miss the expected strings.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        wb = std::make_unique<Workbench>();
        Find<QFrame>(Form1, "Panel10")->show();  // as after "Automatisch"
    }
    // Takes the windows down here, while the application object still exists, instead of leaving
    // it to the destructor of the test object.
    void cleanupTestCase() { wb.reset(); }

    // Runs before each test function and again before each of its data rows. Whatever a test
    // changes in the shared windows or in Messung1 has to be put back here, or the result depends
    // on the order of the tests.
    void init() {
        wb->messages.clear();
        motra::ClearSoundLog();
        // The window as its closing leaves it: hidden, grids and points empty.
        Form8->hide();
        // A row count of 1 leaves just the header row, so rows found after opening were written by
        // that opening.
        for (motra::TStringGrid* g :
             {Find<motra::TStringGrid>(Form8, "Tabelle1"), Find<motra::TStringGrid>(Form8, "tabelle1v"),
              Find<motra::TStringGrid>(Form8, "tabelle1a")}) {
            g->ClearCells();
            g->SetRowCount(1);
        }
        Find<motra::Chart>(Form8, "Diagramm")->ClearAll();
        // A test may end in the phase space view, where the diagram buttons are hidden and the two
        // diagram menus disabled. The view is switched back only if needed.
        if (Find<QAction>(Form8, "Phasenraum1")->isChecked()) Trigger(Find<QAction>(Form8, "Normalraum1"));
        // The button's text names what a click will do, so "Trendlinie aus" stands there while the
        // line is shown. Any other text means the line is off, and one click brings it back.
        if (auto* trend = Find<QPushButton>(Form8, "Trendlinie"); trend->text() != QLatin1String("Trendlinie aus"))
            QTest::mouseClick(trend, Qt::LeftButton);
        // Position diagrams set the strength to 1 and it stays there for later velocity diagrams,
        // so the 5 that the expected trend points assume has to be restored.
        Find<QSpinBox>(Form8, "SpinEdit1")->setValue(5);
        Messung1->Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
        Trigger(Find<QAction>(Form1, "MenueKoordinatenva"));  // the diagram choice of the start
        Messung1->Tabellenstufe = motra::core::Tabellenstufe::Beschleunigungen;
        // A factor of 1 makes one unit one pixel. Both factors are reset, as the tests change them
        // separately.
        Messung1->Eichfaktor = 1.0;
        Messung1->EvalEichfaktor = 1.0;
        Messung1->Nullpunkt = {0, 240};
        // A 320 x 240 film, shown at its size.
        Messung1->Videobreite = 320;
        Messung1->Videohoehe = 240;
        Form3->SetClientSize(320, 240);
    }

    // Two rows are one too few, and the window must stay closed. The limit concerns rows, not
    // values: threeEmptyRows() opens with no value at all.
    void refusesTooFewRows() {
        Messtabelle("Y1 /Pixel", {{"0", "1", "2"}, {"0.04", "2", "3"}});
        // Set to a value other than the expected one, so the check further down proves that the
        // refusal itself puts the source back to the data table.
        Messung1->Auswertungsquelle = motra::Auswertungsquelle::Manuell;
        Auswertung();
        QCOMPARE(wb->messages, QStringList{QStringLiteral("Es sind noch nicht genug Messwerte erfasst worden.")});
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Datentabelle);
        QVERIFY(!Form8->isVisible());
    }

    // Checks the whole chain on numbers that can be followed by hand: positions give velocities,
    // velocities give accelerations, and an empty row passes through as a gap instead of breaking
    // the chain.
    void workedExampleTables() {
        auto* tabelle1v = Find<motra::TStringGrid>(Form8, "tabelle1v");
        auto* tabelle1a = Find<motra::TStringGrid>(Form8, "tabelle1a");
        auto* Tabelle1 = Find<motra::TStringGrid>(Form8, "Tabelle1");
        Beispieltabelle();
        Auswertung();
        QVERIFY(wb->messages.isEmpty());
        QVERIFY(Form8->isVisible());
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Auswertungsknopf);
        QCOMPARE(Form8->windowTitle(), QStringLiteral("Auswertung"));

        // Four positions and the header make five rows. A velocity stands in the row of the
        // position that ends its interval, so row 1 has none. The acceleration grid is one row
        // shorter.
        QCOMPARE(Tabelle1->RowCount(), 5);
        QCOMPARE(tabelle1v->RowCount(), 5);
        QCOMPARE(tabelle1a->RowCount(), 4);
        QCOMPARE(Zeile(Tabelle1, 0), Felder("Bildnr.|t /s|x /m|y /m|s /m"));
        QCOMPARE(Zeile(Tabelle1, 1), Felder("1|0|0.1|0.2|0"));
        // s is the distance from the first position: the square root of 0.1² + 0.1² is 0.14142.
        QCOMPARE(Zeile(Tabelle1, 2), Felder("2|0.04|0.2|0.3|0.14142"));
        QCOMPARE(Zeile(Tabelle1, 3), Felder("3||||"));
        // Still measured from the first position and not along the path: the square root of 0.4² +
        // 0.1² is 0.41231, whereas the two legs added up would give about 0.502.
        QCOMPARE(Zeile(Tabelle1, 4), Felder("4|0.12|0.5|0.1|0.41231"));
        QCOMPARE(Zeile(tabelle1v, 0), Felder("Zeitintervall /s|v / (m/s)|vx /(m/s)|vy /(m/s)|t Mitte/ s"));
        QCOMPARE(Zeile(tabelle1v, 1), Felder("||||"));
        // vx and vy are both 0.1 / 0.04 = 2.5, v is their resultant 3.53553, and the middle of 0
        // and 0.04 is 0.02.
        QCOMPARE(Zeile(tabelle1v, 2), Felder("0-0.04|3.53553|2.5|2.5|0.02"));
        QCOMPARE(Zeile(tabelle1v, 3), Felder("||||"));
        // The interval reaches back over the empty row to 0.04 s. v is the square root of 3.75² +
        // 2.5² = 4.50694, at the mid-time (0.04 + 0.12) / 2 = 0.08.
        QCOMPARE(Zeile(tabelle1v, 4), Felder("0.04-0.12|4.50694|3.75|-2.5|0.08"));
        QCOMPARE(Zeile(tabelle1a, 0),
                 Felder("Zeitintervall/ s|a /(m/s\u00B2)|ax /(m/s\u00B2)|ay /(m/s\u00B2)|t Mitte /s"));
        QCOMPARE(Zeile(tabelle1a, 1), Felder("||||"));
        QCOMPARE(Zeile(tabelle1a, 2), Felder("||||"));
        // Taken between the two filled velocity rows, whose mid-times lie 0.06 s apart: ax = (3.75
        // - 2.5) / 0.06 = 20.83333, ay = (-2.5 - 2.5) / 0.06 = -83.33333, and a is their
        // resultant. Both components use unrounded differences, never the row index.
        QCOMPARE(Zeile(tabelle1a, 3), Felder("0.02-0.08|85.89803|20.83333|-83.33333|0.05"));

        // Geometry: velocity rows level with the lines between position rows.
        QCOMPARE(Tabelle1->height(), 24 * 5 + 21);
        QCOMPARE(tabelle1v->height(), 24 * 5 + 18);
        QCOMPARE(tabelle1a->height(), 24 * 4 + 42);
        // Half of a 24 pixel row. This short first row shifts all later velocity rows by half a
        // row against the positions, which puts each one beside the line between the two positions
        // it comes from.
        QCOMPARE(tabelle1v->rowHeight(1), 12);
        QCOMPARE(Tabelle1->model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(205, 51, 51));
        // The header row as drawn on screen carries the colour, in all three grids.
        for (motra::TStringGrid* g : {Tabelle1, tabelle1v, tabelle1a}) {
            // The model's background role does not prove what appears, since a widget style may
            // paint headers without regard to it. So the header is rendered and a pixel near the
            // lower left corner of a section is read.
            QHeaderView* h = g->horizontalHeader();
            const QImage bild = h->grab().toImage();
            QCOMPARE(bild.pixelColor(h->sectionPosition(1) + 3, h->height() - 3), QColor(205, 51, 51));
        }

        // Four rows: the acceleration diagrams are offered; the x-y plot is shown.
        for (const char* b : {"at", "axt", "ayt"}) QVERIFY(Knopf(QString::fromLatin1(b))->isEnabled());
        QVERIFY(Find<QRadioButton>(Form8, "XY")->isChecked());
        // The empty row adds no point: four rows, three points.
        VergleichePunkte(PunkteVon(Form8->Series3), {{0.1, 0.2}, {0.2, 0.3}, {0.5, 0.1}});
        QCOMPARE(Form8->Series1->Count(), 0);
        QCOMPARE(Find<motra::Chart>(Form8, "Diagramm")->BottomAxis().Title(), QStringLiteral("x /m"));
        QCOMPARE(Find<motra::Chart>(Form8, "Diagramm")->LeftAxis().Title(), QStringLiteral("y /m"));
        // The trend line belongs to the time diagrams, so its switch is hidden for the x-y plot.
        QVERIFY(!Find<QPushButton>(Form8, "Trendlinie")->isVisible());
    }

    // A division by a zero time difference must end in one message and empty cells, while
    // positions, velocities and the window itself still come up.
    void pixelHeadersAndFailedAcceleration() {
        auto* tabelle1a = Find<motra::TStringGrid>(Form8, "tabelle1a");
        // Two rows whose mid-times read the same: the accelerations fail with the message.
        Messtabelle("Y1 /Pixel", {{"0", "1", "1"}, {"0", "2", "3"}, {"0", "4", "4"}, {"1", "5", "5"}});
        Auswertung();
        QCOMPARE(wb->messages, QStringList{QStringLiteral("Fehler bei der Geschwindigkeitsberechung !")});
        QVERIFY(Form8->isVisible());
        QCOMPARE(Zeile(Find<motra::TStringGrid>(Form8, "Tabelle1"), 0),
                 Felder("Bildnr.|t /s|x /Pixel|y /Pixel|s /Pixel"));
        QCOMPARE(Find<motra::TStringGrid>(Form8, "tabelle1v")->Cell(1, 0), QStringLiteral("v / (Pixel/s)"));
        // Both times read 0, yet the velocity is finite: the values match one frame of 1/25 s, 2
        // pixels * 25 = 50 and 1 pixel * 25 = 25, with 55.9017 as their resultant. The mid-time is
        // 0 like that of the row above, which is what defeats the acceleration.
        QCOMPARE(Zeile(Find<motra::TStringGrid>(Form8, "tabelle1v"), 3), Felder("0-0|55.9017|50|25|0"));
        QCOMPARE(Zeile(tabelle1a, 2), Felder("||||"));
        // Every cell is searched, as a division by zero in floating point raises no error but
        // would show up as one of these texts.
        for (int r = 0; r < tabelle1a->RowCount(); ++r)
            for (int c = 0; c < 5; ++c) {
                QVERIFY(!tabelle1a->Cell(c, r).contains(QLatin1String("inf")));
                QVERIFY(!tabelle1a->Cell(c, r).contains(QLatin1String("nan")));
            }
        QCOMPARE(Find<motra::Chart>(Form8, "Diagramm")->BottomAxis().Title(), QStringLiteral("x /Pixel"));
    }

    // Three rows are enough to open even when they are empty. Only the frame number is filled in,
    // no point is drawn, and the acceleration diagrams, offered with four rows, stay disabled.
    void threeEmptyRows() {
        Messtabelle("Y1 /Pixel", {{"", "", ""}, {"", "", ""}, {"", "", ""}});
        Auswertung();
        QVERIFY(Form8->isVisible());
        QCOMPARE(Zeile(Find<motra::TStringGrid>(Form8, "Tabelle1"), 2), Felder("2||||"));
        QCOMPARE(Zeile(Find<motra::TStringGrid>(Form8, "tabelle1v"), 2), Felder("||||"));
        for (const char* b : {"at", "axt", "ayt"}) QVERIFY(!Knopf(QString::fromLatin1(b))->isEnabled());
        QCOMPARE(Form8->Series3->Count(), 0);
    }

    // The number is cast to the table level: 2 shows positions alone, 1 adds the velocities, 0
    // adds the accelerations too.
    void tableLevel_data() {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("v");
        QTest::addColumn<bool>("a");
        QTest::newRow("positions only") << 2 << false << false;
        QTest::newRow("with velocities") << 1 << true << false;
        QTest::newRow("all three") << 0 << true << true;
    }
    void tableLevel() {
        QFETCH(int, stufe);
        QFETCH(bool, v);
        QFETCH(bool, a);
        Messung1->Tabellenstufe = static_cast<motra::core::Tabellenstufe>(stufe);
        Beispieltabelle();
        Auswertung();
        // Lets pending show and layout events run before the visibility of the grids is asked.
        QCoreApplication::processEvents();
        QVERIFY(Find<motra::TStringGrid>(Form8, "Tabelle1")->isVisible());
        QCOMPARE(Find<motra::TStringGrid>(Form8, "tabelle1v")->isVisible(), v);
        QCOMPARE(Find<motra::TStringGrid>(Form8, "tabelle1a")->isVisible(), a);
        // Hidden grids are filled all the same.
        QCOMPARE(Find<motra::TStringGrid>(Form8, "tabelle1a")->Cell(1, 3), QStringLiteral("85.89803"));
    }

    // The ranges come from the 320 x 240 film times the factor: at 0.001 x ends at 320 * 0.001 =
    // 0.32 and y runs from -0.001 to 0.239. Spans below 2 get the increment 2e-6; the pixel spans
    // of 320 and 240 get 0.
    void xyRange_data() {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("yMax");
        QTest::addColumn<double>("increment");
        QTest::newRow("calibrated") << 0.001 << 0.32 << -0.001 << 0.239 << 2e-6;
        QTest::newRow("pixels") << 1.0 << 320.0 << -1.0 << 239.0 << 0.0;
    }
    void xyRange() {
        QFETCH(double, faktor);
        QFETCH(double, xMax);
        QFETCH(double, yMin);
        QFETCH(double, yMax);
        QFETCH(double, increment);
        Messung1->Eichfaktor = faktor;
        // The points cover only a small part of the film, so an axis fitted to them instead of the
        // film would fail the checks below.
        Messtabelle("Y1 /Pixel", {{"0", "10", "20"}, {"0.04", "30", "40"}, {"0.08", "50", "45"}});
        Auswertung();
        const motra::ChartAxis& unten = Find<motra::Chart>(Form8, "Diagramm")->BottomAxis();
        const motra::ChartAxis& links = Find<motra::Chart>(Form8, "Diagramm")->LeftAxis();
        QVERIFY(!unten.Automatic() && !links.Automatic());
        QCOMPARE(unten.Minimum(), 0.0);
        QVERIFY(qAbs(unten.Maximum() - xMax) < 1e-12);
        QVERIFY(qAbs(links.Minimum() - yMin) < 1e-12);
        QVERIFY(qAbs(links.Maximum() - yMax) < 1e-12);
        QCOMPARE(unten.Increment(), increment);
        QCOMPARE(links.Increment(), increment);
        // The titles say Pixel even in the calibrated row with its factor 0.001, because the unit
        // is read from the table's header and not from the factor.
        QCOMPARE(unten.Title(), QStringLiteral("x /Pixel"));
        QCOMPARE(links.Title(), QStringLiteral("y /Pixel"));
    }

    // After the run of a film taller than 288 lines the video window is back at
    // 384 x 288, but the positions are in the film's pixels: the range spans the film.
    void xyRangeSpansTheFilmNotTheWindow_data() {
        // At 0.005 the 640 x 480 film spans 640 * 0.005 = 3.2 in x and from -0.005 to 2.395 in y.
        // A range taken from the window would end at 384 * 0.005 = 1.92.
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QString>("yKopf");
        QTest::newRow("pixels") << 1.0 << "Y1 /Pixel";
        QTest::newRow("metres") << 0.005 << "Y1 /m";
    }
    void xyRangeSpansTheFilmNotTheWindow() {
        QFETCH(double, faktor);
        QFETCH(QString, yKopf);
        Messung1->Videobreite = 640;
        Messung1->Videohoehe = 480;
        // The window is made smaller than the film on purpose. With equal sizes the test could not
        // tell which of the two the range was taken from.
        Form3->SetClientSize(384, 288);
        Messung1->Nullpunkt = {0, 480};
        Messung1->Eichfaktor = faktor;
        // A parabola reaching the film's far right and its lower part.
        Messtabelle(yKopf, {{"0", QString::number(20 * faktor), QString::number(200 * faktor)},
                            {"0.04", QString::number(320 * faktor), QString::number(470 * faktor)},
                            {"0.08", QString::number(630 * faktor), QString::number(10 * faktor)}});
        Auswertung();
        const motra::ChartAxis& unten = Find<motra::Chart>(Form8, "Diagramm")->BottomAxis();
        const motra::ChartAxis& links = Find<motra::Chart>(Form8, "Diagramm")->LeftAxis();
        QVERIFY(!unten.Automatic() && !links.Automatic());
        QVERIFY(qAbs(unten.Minimum()) < 1e-12);
        QVERIFY(qAbs(unten.Maximum() - 640 * faktor) < 1e-9);
        QVERIFY(qAbs(links.Minimum() - (-1) * faktor) < 1e-9);
        QVERIFY(qAbs(links.Maximum() - 479 * faktor) < 1e-9);
        // The outcome that matters to the user: no point lies outside the plot. The one at 630
        // would, if the axis ended at 384.
        for (const QPointF& p : PunkteVon(Form8->Series3)) {
            QVERIFY(p.x() >= unten.Minimum() && p.x() <= unten.Maximum());
            QVERIFY(p.y() >= links.Minimum() && p.y() <= links.Maximum());
        }
    }

    // A negative factor would put the end of the fixed x range below its start, 320 * -1 = -320
    // against 0. The axes are fitted to the points instead, and all three are still plotted.
    void negativeFactorFallsBackToAutomatic() {
        Messung1->Eichfaktor = -1.0;
        Beispieltabelle();
        Auswertung();
        QVERIFY(Find<motra::Chart>(Form8, "Diagramm")->LeftAxis().Automatic());
        QVERIFY(Find<motra::Chart>(Form8, "Diagramm")->BottomAxis().Automatic());
        QCOMPARE(Form8->Series3->Count(), 3);
    }

    // One row per button with its titles, points and trend line. For the position diagrams the
    // line is expected to equal the points, as they use strength 1; the last column says whether
    // the strength can be chosen.
    void timeDiagrams_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("unten");
        QTest::addColumn<Punkte>("punkte");
        QTest::addColumn<Punkte>("linie");
        QTest::addColumn<bool>("glaettung");
        // Positions as the grid shows them, rounded to five decimals and without the empty third
        // row.
        const Punkte x{{0, 0.1}, {0.04, 0.2}, {0.12, 0.5}};
        const Punkte y{{0, 0.2}, {0.04, 0.3}, {0.12, 0.1}};
        const Punkte s{{0, 0}, {0.04, 0.14142}, {0.12, 0.41231}};
        // Strength 5 on a table this short: one trend point, at velocity row 4, over
        // rows 2 (weight 1) and 4 (weight 3).
        QTest::newRow("x - t") << "xt"
                               << "x / m"
                               << "t / s" << x << x << false;
        QTest::newRow("y - t") << "yt"
                               << "y / m"
                               << "t / s" << y << y << false;
        QTest::newRow("s - t") << "st"
                               << "s / m"
                               << "t / s" << s << s << false;
        // Strength 5 weighs five rows around the centre with 1, 2, 3, 2, 1. Row 3 is empty and
        // rows 5 and 6 do not exist, so only the weights 1 and 3 remain and the sum is divided by
        // 4, giving about 4.264.
        QTest::newRow("v - t") << "vt"
                               << "v /(m/s)"
                               << "t / s" << Punkte{{0.02, 3.53553}, {0.08, 4.50694}}
                               << Punkte{{0.08, (3.53553 + 3 * 4.50694) / 4}} << true;
        QTest::newRow("vx - t") << "vxt"
                                << "v_x / (m/s)"
                                << "t / s" << Punkte{{0.02, 2.5}, {0.08, 3.75}} << Punkte{{0.08, (2.5 + 3 * 3.75) / 4}}
                                << true;
        // The same weights with a change of sign: (2.5 - 7.5) / 4 = -1.25. This title writes its
        // time unit in brackets, unlike the others.
        QTest::newRow("vy - t") << "vyt"
                                << "v_y /(m/s)"
                                << "t /(s)" << Punkte{{0.02, 2.5}, {0.08, -2.5}} << Punkte{{0.08, (2.5 - 3 * 2.5) / 4}}
                                << true;
        // The acceleration table has one value row (3): rows from 4 on lie beyond it.
        QTest::newRow("a - t") << "at"
                               << "a /(m/s^2)"
                               << "t / s" << Punkte{{0.05, 85.89803}} << Punkte{} << true;
        QTest::newRow("ax - t") << "axt"
                                << "a_x /(m/s^2)"
                                << "t / s" << Punkte{{0.05, 20.83333}} << Punkte{} << true;
        QTest::newRow("ay - t") << "ayt"
                                << "a_y /(m/s^2)"
                                << "t / s" << Punkte{{0.05, -83.33333}} << Punkte{} << true;
    }
    void timeDiagrams() {
        auto* diagramm = Find<motra::Chart>(Form8, "Diagramm");
        QFETCH(QString, knopf);
        QFETCH(QString, links);
        QFETCH(QString, unten);
        QFETCH(Punkte, punkte);
        QFETCH(Punkte, linie);
        QFETCH(bool, glaettung);
        // "s - t" is offered only by the one-dimensional diagram choices.
        if (knopf == QLatin1String("st")) Trigger(Find<QAction>(Form1, "Menue1dim_stvt"));
        Beispieltabelle();
        Auswertung();
        QRadioButton* b = Knopf(knopf);
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isChecked());
        QCOMPARE(diagramm->LeftAxis().Title(), links);
        QCOMPARE(diagramm->BottomAxis().Title(), unten);
        // Only the x-y plot has a range fixed by the film; a time diagram fits its axes to the
        // data.
        QVERIFY(diagramm->LeftAxis().Automatic() && diagramm->BottomAxis().Automatic());
        VergleichePunkte(PunkteVon(Form8->Series1), punkte);
        VergleichePunkte(PunkteVon(Form8->Series5), linie);
        QCOMPARE(Form8->Series3->Count(), 0);
        QVERIFY(Find<QPushButton>(Form8, "Trendlinie")->isVisible());
        // The strength box is visible just for velocities and accelerations. For positions it is
        // hidden and holds 1, which makes the line pass through the points.
        QCOMPARE(Find<QSpinBox>(Form8, "SpinEdit1")->isVisible(), glaettung);
        QCOMPARE(Find<QSpinBox>(Form8, "SpinEdit1")->value(), glaettung ? 5 : 1);
        // Automatic ranges span the points; spans below 2 get the small increment.
        const motra::ChartAxis& l = diagramm->LeftAxis();
        // The trend points count towards the expected range as well. With a single acceleration
        // point both ends coincide; the span of 0 is below 2 and gets the small increment. vy runs
        // from -2.5 to 2.5, a span of 5, and gets 0.
        double lo = punkte.first().y(), hi = lo;
        for (const QPointF& p : punkte) lo = qMin(lo, p.y()), hi = qMax(hi, p.y());
        for (const QPointF& p : linie) lo = qMin(lo, p.y()), hi = qMax(hi, p.y());
        QCOMPARE(l.Minimum(), lo);
        QCOMPARE(l.Maximum(), hi);
        QCOMPARE(l.Increment(), hi - lo < 2.0 ? 2e-6 : 0.0);
    }

    // The strength is shared by all diagrams: x - t lowers it from 5 to 1, and the velocity
    // diagram chosen next keeps the 1 instead of going back to 5.
    void positionDiagramSetsStrengthOneForLaterVelocity() {
        Rampentabelle();
        Auswertung();
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        QCOMPARE(Find<QSpinBox>(Form8, "SpinEdit1")->value(), 1);
        QTest::mouseClick(Find<QRadioButton>(Form8, "vxt"), Qt::LeftButton);
        // Strength 1: the line runs through the points themselves.
        VergleichePunkte(PunkteVon(Form8->Series5), PunkteVon(Form8->Series1));
        QCOMPARE(Form8->Series5->Count(), 8);
    }

    // Follows the strength through its range on a ramp. Velocity row r holds vx = r - 1 at the
    // mid-time r - 1.5, so each expected point can be traced to its row.
    void trendStrengths() {
        auto* spinEdit1 = Find<QSpinBox>(Form8, "SpinEdit1");
        Rampentabelle();
        Auswertung();
        QTest::mouseClick(Find<QRadioButton>(Form8, "vxt"), Qt::LeftButton);
        VergleichePunkte(PunkteVon(Form8->Series1),
                         {{0.5, 1}, {1.5, 2}, {2.5, 3}, {3.5, 4}, {4.5, 5}, {5.5, 6}, {6.5, 7}, {7.5, 8}});
        // Strength 5: rows 4 to 7, a straight line stays straight.
        VergleichePunkte(PunkteVon(Form8->Series5), {{2.5, 3}, {3.5, 4}, {4.5, 5}, {5.5, 6}});
        // The spin buttons step by 2 and stop at 9: 7, then 9, then 9.
        QTest::keyClick(spinEdit1, Qt::Key_Up);
        QCOMPARE(spinEdit1->value(), 7);
        QTest::keyClick(spinEdit1, Qt::Key_Up);
        QTest::keyClick(spinEdit1, Qt::Key_Up);
        QCOMPARE(spinEdit1->value(), 9);
        // Strength 9 on ten rows: one point, row 6, over rows 2 to 9 with weights 1..5..2.
        VergleichePunkte(PunkteVon(Form8->Series5), {{4.5, 116.0 / 24.0}});
        // Deleting and typing leave the 9 untouched: the strength changes by steps alone, so no
        // even or out-of-range number can be typed in.
        QTest::keyClick(spinEdit1, Qt::Key_Backspace);
        QTest::keyClick(spinEdit1, Qt::Key_Delete);
        QTest::keyClicks(spinEdit1, "3");
        QCOMPARE(spinEdit1->value(), 9);
        // Four steps lead from 9 over 7, 5 and 3 to 1; the fifth shows that the value stops there.
        for (int i = 0; i < 5; ++i) QTest::keyClick(spinEdit1, Qt::Key_Down);
        QCOMPARE(spinEdit1->value(), 1);
        QCOMPARE(Form8->Series5->Count(), 8);
        // The points stay as they were.
        QCOMPARE(Form8->Series1->Count(), 8);
    }

    // Switching off hides the line without discarding its points, and the setting outlives a
    // change of diagram. The button's text names the next action, so it reads "an" while the line
    // is off.
    void trendSwitch() {
        auto* trendlinie = Find<QPushButton>(Form8, "Trendlinie");
        Beispieltabelle();
        Auswertung();
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        QTest::mouseClick(trendlinie, Qt::LeftButton);
        QCOMPARE(trendlinie->text(), QStringLiteral("Trendlinie an"));
        QVERIFY(!Form8->Series5->Active());
        QCOMPARE(Form8->Series5->Count(), 3);  // kept, not drawn
        // Stays off for the next diagram.
        QTest::mouseClick(Find<QRadioButton>(Form8, "yt"), Qt::LeftButton);
        QVERIFY(!Form8->Series5->Active());
        QTest::mouseClick(trendlinie, Qt::LeftButton);
        QCOMPARE(trendlinie->text(), QStringLiteral("Trendlinie aus"));
        QVERIFY(Form8->Series5->Active());
    }

    // Entering the phase space swaps the two groups of buttons, hides Panel2 and disables the
    // diagram menus; leaving it reverses this and returns to the x-y plot.
    void phaseSpace() {
        auto* normalraum1 = Find<QAction>(Form8, "Normalraum1");
        auto* phasenraum1 = Find<QAction>(Form8, "Phasenraum1");
        auto* diagramm = Find<motra::Chart>(Form8, "Diagramm");
        Rampentabelle();
        Auswertung();
        QVERIFY(normalraum1->isChecked());
        phasenraum1->trigger();
        QVERIFY(phasenraum1->isChecked());
        QVERIFY(!normalraum1->isChecked());
        QVERIFY(Find<QGroupBox>(Form8, "GroupBox2")->isVisible());
        QVERIFY(!Find<QGroupBox>(Form8, "GroupBox1")->isVisible());
        QVERIFY(!Find<QFrame>(Form8, "Panel2")->isVisible());
        QVERIFY(!Find<QMenu>(Form8, "Menue1dim")->menuAction()->isEnabled());
        QVERIFY(!Find<QMenu>(Form8, "Menue2dim")->menuAction()->isEnabled());
        QVERIFY(Find<QRadioButton>(Form8, "xvx")->isChecked());
        QCOMPARE(diagramm->LeftAxis().Title(), QStringLiteral("v_x /(Pixel/s)"));
        QCOMPARE(diagramm->BottomAxis().Title(), QStringLiteral("x / Pixel"));
        // x of row r with vx of row r + 1; the last position has no partner.
        VergleichePunkte(PunkteVon(Form8->Series3),
                         {{0, 1}, {1, 2}, {3, 3}, {6, 4}, {10, 5}, {15, 6}, {21, 7}, {28, 8}});
        QTest::mouseClick(Find<QRadioButton>(Form8, "vxax"), Qt::LeftButton);
        QCOMPARE(diagramm->LeftAxis().Title(), QStringLiteral("a_x /(Pixel/s^2)"));
        QCOMPARE(diagramm->BottomAxis().Title(), QStringLiteral("v_x /(Pixel/s)"));
        // Here both values come from the same row: vx of row 2 with ax of row 2. The last
        // velocity, 8, has no acceleration beside it, which leaves seven points.
        VergleichePunkte(PunkteVon(Form8->Series3), {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
        QTest::mouseClick(Find<QRadioButton>(Form8, "yvy"), Qt::LeftButton);
        // All eight points lie on the origin. They are counted one by one and not merged.
        QCOMPARE(Form8->Series3->Count(), 8);  // y is 0 throughout, vy too
        QVERIFY(!Find<QRadioButton>(Form8, "rv")->isEnabled());

        // Entering again shows x - vx whatever was chosen before.
        normalraum1->trigger();
        QVERIFY(Find<QGroupBox>(Form8, "GroupBox1")->isVisible() && !Find<QGroupBox>(Form8, "GroupBox2")->isVisible() &&
                Find<QFrame>(Form8, "Panel2")->isVisible());
        QVERIFY(Find<QMenu>(Form8, "Menue1dim")->menuAction()->isEnabled());
        QVERIFY(Find<QRadioButton>(Form8, "XY")->isChecked());
        // Back in the x-y plot all nine positions appear, including the last one that had no
        // velocity partner.
        QCOMPARE(Form8->Series3->Count(), 9);
        // The plot chosen before leaving was y - vy, so finding x - vx here shows that the choice
        // is reset on entry.
        phasenraum1->trigger();
        QVERIFY(Find<QRadioButton>(Form8, "xvx")->isChecked());
        QCOMPARE(diagramm->LeftAxis().Title(), QStringLiteral("v_x /(Pixel/s)"));
        // Choosing the view shown does nothing.
        phasenraum1->trigger();
        QVERIFY(phasenraum1->isChecked());
    }

    // The titles follow the table's own header, not the calibration factor kept by the
    // evaluation: a table opened in metres after start, or one in pixels opened after a
    // calibration, is titled in its own unit.
    void phaseTitlesFollowTheTablesUnit_data() {
        // Both units are combined with a factor that is 1 and one that is not. In two of the four
        // rows factor and header point to different units, and those show which one decides.
        QTest::addColumn<QString>("yKopf");
        QTest::addColumn<double>("evalFaktor");
        QTest::addColumn<bool>("pixel");
        QTest::newRow("metres, factor still 1") << "y/(m)" << 1.0 << false;
        QTest::newRow("pixels after a calibration") << "y/(Pixel)" << 0.004 << true;
        QTest::newRow("pixels, uncalibrated") << "Y1 /Pixel" << 1.0 << true;
        QTest::newRow("metres, calibrated") << "Y1 /m" << 0.004 << false;
    }
    void phaseTitlesFollowTheTablesUnit() {
        auto* diagramm = Find<motra::Chart>(Form8, "Diagramm");
        QFETCH(QString, yKopf);
        QFETCH(double, evalFaktor);
        QFETCH(bool, pixel);
        Messung1->EvalEichfaktor = evalFaktor;
        Messtabelle(yKopf, {{"0", "1", "2"}, {"0.04", "2", "3"}, {"0.08", "4", "3.5"}, {"0.12", "7", "3.7"}});
        Messung1->Auswertungsquelle = motra::Auswertungsquelle::Datentabelle;
        // Opens the window without the evaluation button, so the factor set above is still in
        // place when the titles are formed.
        Form8->Oeffnen(motra::Auswertungsquelle::Datentabelle);  // as after opening a data table
        QVERIFY(Form8->isVisible());
        Find<QAction>(Form8, "Phasenraum1")->trigger();
        // One entry per phase button with both spellings of each title; the data row's flag picks
        // the column.
        const struct {
            const char* knopf;
            const char* linksPixel;
            const char* linksMeter;
            const char* untenPixel;
            const char* untenMeter;
        } plots[] = {
            {"xvx", "v_x /(Pixel/s)", "v_x /(m/s)", "x / Pixel", "x / m"},
            {"yvy", "v_y /(Pixel/s)", "v_y /(m/s)", "y / Pixel", "y / m"},
            {"va", "a /(Pixel/s^2)", "a /(m/s^2)", "v /(Pixel/s)", "v /(m/s)"},
            {"vxax", "a_x /(Pixel/s^2)", "a_x /(m/s^2)", "v_x /(Pixel/s)", "v_x /(m/s)"},
            {"vyay", "a_y /(Pixel/s^2)", "a_y /(m/s^2)", "v_y /(Pixel/s)", "v_y /(m/s)"},
        };
        for (const auto& p : plots) {
            QRadioButton* b = Knopf(QString::fromLatin1(p.knopf));
            // x - vx is already selected on entering the phase space, so only the other plots need
            // a click.
            if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY(b->isChecked());
            QCOMPARE(diagramm->LeftAxis().Title(), QString::fromUtf8(pixel ? p.linksPixel : p.linksMeter));
            QCOMPARE(diagramm->BottomAxis().Title(), QString::fromUtf8(pixel ? p.untenPixel : p.untenMeter));
        }
        // The time diagrams agree.
        Find<QAction>(Form8, "Normalraum1")->trigger();
        // Checked in the diagram view as well, since both views must name the same unit for the
        // same table.
        QTest::mouseClick(Find<QRadioButton>(Form8, "vxt"), Qt::LeftButton);
        QCOMPARE(diagramm->LeftAxis().Title(),
                 pixel ? QStringLiteral("v_x / (Pixel/s)") : QStringLiteral("v_x / (m/s)"));
    }

    void phaseSpaceRedrawKeepsThePhasePlot() {
        auto* diagramm = Find<motra::Chart>(Form8, "Diagramm");
        // A double click (or a key released in a table) while a phase plot is shown
        // redraws that plot, not the diagram button hidden behind the phase buttons.
        Rampentabelle();
        Auswertung();
        // x - t is selected first, so that a redraw looking at the hidden diagram buttons would
        // draw it and fill Series1. The check for an empty Series1 would then fail.
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        Find<QAction>(Form8, "Phasenraum1")->trigger();
        QTest::mouseClick(Find<QRadioButton>(Form8, "vxax"), Qt::LeftButton);
        Find<motra::TStringGrid>(Form8, "tabelle1a")
            ->SetCell(2, 4, QStringLiteral("9"));  // ax of row 4 corrected by hand
        // The grid cell was set from code. The redraw has to read the grid again for the 9 to
        // appear: vx = 3 stands in velocity row 4, so (3, 1) becomes (3, 9).
        QTest::mouseDClick(diagramm->Plot(), Qt::LeftButton);
        QVERIFY(Find<QRadioButton>(Form8, "vxax")->isChecked());
        QCOMPARE(Form8->Series1->Count(), 0);
        QCOMPARE(diagramm->LeftAxis().Title(), QStringLiteral("a_x /(Pixel/s^2)"));
        VergleichePunkte(PunkteVon(Form8->Series3), {{1, 1}, {2, 1}, {3, 9}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
        // Back in the diagram view a double click redraws the diagram as before.
        Find<QAction>(Form8, "Normalraum1")->trigger();
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        QTest::mouseDClick(diagramm->Plot(), Qt::LeftButton);
        QCOMPARE(Form8->Series1->Count(), 9);
        QCOMPARE(diagramm->LeftAxis().Title(), QStringLiteral("x / Pixel"));
    }

    // Measures the text with the grid's own font against the cell width of the window. Columns 1
    // to 3 hold the computed values; the outer columns are covered by the next test.
    void valuesShowWholeInTheirCells() {
        auto* tabelle1v = Find<motra::TStringGrid>(Form8, "tabelle1v");
        // Five decimals of a fast motion in pixels must not end in an ellipsis.
        Messtabelle("Y1 /Pixel", {{"0", "0.12345", "300.54321"},
                                  {"0.04", "5.98765", "295.12344"},
                                  {"0.08", "11.13579", "288.97531"},
                                  {"0.12", "17.24680", "281.86420"}});
        Auswertung();
        for (motra::TStringGrid* g :
             {Find<motra::TStringGrid>(Form8, "Tabelle1"), tabelle1v, Find<motra::TStringGrid>(Form8, "tabelle1a")}) {
            const QFontMetrics fm(g->font());
            for (int r = 1; r < g->RowCount(); ++r)
                for (int c = 1; c < 4; ++c)
                    QVERIFY2(fm.horizontalAdvance(g->Cell(c, r)) <= TForm8::kZellenbreite,
                             qPrintable(g->objectName() + QLatin1Char(' ') + g->Cell(c, r)));
        }
        QVERIFY(tabelle1v->Cell(3, 2).startsWith(QLatin1Char('-')));
        // Five decimals, a minus sign and three leading digits make a long text: (295.12344 -
        // 300.54321) * 25 = -135.49425.
        QCOMPARE(tabelle1v->Cell(3, 2), QStringLiteral("-135.49425"));
    }

    void everyColumnAndHeaderShowsWhole_data() {
        QTest::addColumn<QString>("yKopf");
        QTest::newRow("pixels") << "Y1 /Pixel";
        QTest::newRow("metres") << "Y1 /m";
    }
    // Compares what Qt asks for each header and column with the width given, then checks that the
    // grids stand side by side and can be reached in a wide and in a narrow window.
    void everyColumnAndHeaderShowsWhole() {
        auto* tabelle1a = Find<motra::TStringGrid>(Form8, "tabelle1a");
        auto* scrollBox1 = Find<QScrollArea>(Form8, "ScrollBox1");
        QFETCH(QString, yKopf);
        // Times past ten seconds give the longest intervals; values with five decimals;
        // more rows than the box shows, so that it scrolls down as well.
        QList<Row> zeilen;
        // Times run from 10.080 to 10.680. The square term makes the numbers large as well: at 25
        // frames per second ax is 2 * 5.31 * 25² = 6637.5.
        for (int r = 1; r <= 16; ++r)
            zeilen.append({QString::number(10.04 + 0.04 * r, 'f', 3),
                           QString::number(-123.45678 + 5.31 * r * r, 'f', 5),
                           QString::number(300.54321 - 4.87 * r, 'f', 5)});
        Messtabelle(yKopf, zeilen);
        Auswertung();
        QCoreApplication::processEvents();
        // The first x position right of the grid before; each grid must start there or further on.
        int rechtsVorher = 0;
        for (motra::TStringGrid* g :
             {Find<motra::TStringGrid>(Form8, "Tabelle1"), Find<motra::TStringGrid>(Form8, "tabelle1v"), tabelle1a}) {
            QVERIFY(g->isVisible());
            QHeaderView* kopf = g->horizontalHeader();
            int summe = 0;
            for (int c = 0; c < g->ColCount(); ++c) {
                const QString wo = g->objectName() + QLatin1Char(' ') + g->Cell(c, 0);
                // The header section needs no more than its column gives it...
                QVERIFY2(kopf->sectionSizeHint(c) <= g->columnWidth(c),
                         qPrintable(wo + QStringLiteral(": header needs %1, column %2")
                                             .arg(kopf->sectionSizeHint(c))
                                             .arg(g->columnWidth(c))));
                // ... nor does any cell of it.
                const QAbstractItemView* ansicht = g;  // where the hint is public
                QVERIFY2(ansicht->sizeHintForColumn(c) <= g->columnWidth(c),
                         qPrintable(wo + QStringLiteral(": cells need %1, column %2")
                                             .arg(ansicht->sizeHintForColumn(c))
                                             .arg(g->columnWidth(c))));
                summe += g->columnWidth(c);
            }
            // The grid shows all its columns, and no grid covers the one before it.
            QVERIFY2(summe <= g->width(), qPrintable(g->objectName()));
            // The last column ends exactly at the sum of all widths, so no column is hidden and
            // the header is not scrolled to the side.
            QCOMPARE(kopf->sectionViewportPosition(g->ColCount() - 1) + g->columnWidth(g->ColCount() - 1), summe);
            QVERIFY(g->x() >= rechtsVorher);
            // right() of a rectangle names its last pixel, so one is added to get the first free
            // position.
            rechtsVorher = g->geometry().right() + 1;
        }
        // The box holds all three grids: where the window has the room it shows them
        // whole, in a narrower window it scrolls to the last column.
        QVERIFY(scrollBox1->widget()->width() >= rechtsVorher);
        // A maximized window would not keep a size given by resize(), so it is restored first.
        Form8->showNormal();
        QScrollBar* quer = scrollBox1->horizontalScrollBar();
        Form8->resize(1400, Form8->height());
        // The window system may apply a new size later, so the test waits for it. Reading the
        // scroll bar at once could show the range of the old width.
        QTRY_COMPARE(Form8->width(), 1400);
        // A maximum of 0 means there is nothing to scroll: at 1400 pixels all three grids fit.
        QCOMPARE(quer->maximum(), 0);
        Form8->resize(800, Form8->height());
        QTRY_COMPARE(Form8->width(), 800);
        QVERIFY(quer->maximum() > 0);
        quer->setValue(quer->maximum());
        QWidget* sicht = scrollBox1->viewport();
        // The last pixel column of the rightmost grid, converted to the viewport's coordinates.
        // Once scrolled to the end it must lie inside the visible part.
        const QPoint rechts = tabelle1a->mapTo(sicht, QPoint(tabelle1a->width() - 1, 0));
        QVERIFY2(rechts.x() < sicht->width(), qPrintable(QString::number(rechts.x())));
        // The name of the data row goes into the file name, so the pixel and metre pictures do not
        // overwrite each other.
        QVERIFY(Form8->grab().save(Bildordner() + QStringLiteral("/tables-") + QTest::currentDataTag() +
                                   QStringLiteral(".png")));
        Form8->showMaximized();
    }

    // The box with the grids starts at a fixed height of 584 and takes up the room down to the
    // window's edge, with at most 10 pixels or so left free.
    void tablesFillTheRoomBelowTheChart() {
        auto* scrollBox1 = Find<QScrollArea>(Form8, "ScrollBox1");
        Beispieltabelle();
        Auswertung();
        Form8->showNormal();
        Form8->resize(1200, 1000);
        QTRY_COMPARE(Form8->height(), 1000);
        QWidget* c = Form8->centralWidget();
        QVERIFY(scrollBox1->height() > 105);
        QVERIFY(scrollBox1->geometry().bottom() < c->height());
        QVERIFY(scrollBox1->geometry().bottom() >= c->height() - 10);
        QCOMPARE(scrollBox1->y(), 584);
        // With the box starting at 584, a window 600 high leaves it almost nothing; it then keeps
        // its 105 pixels and reaches below the edge.
        Form8->resize(1200, 600);  // never smaller than the layout's box
        QTRY_COMPARE(Form8->height(), 600);
        QCOMPARE(scrollBox1->height(), 105);
    }

    // Types into a cell as a user would and follows the effect on the diagram. Only the diagram
    // reads the corrected value; the velocities keep what was computed on opening.
    void handCorrectedCellRedraws() {
        auto* Tabelle1 = Find<motra::TStringGrid>(Form8, "Tabelle1");
        Beispieltabelle();
        Auswertung();
        // Keyboard focus is given only inside the active window. Without the wait focusWidget()
        // could be null or belong to another window.
        QApplication::setActiveWindow(Form8);
        QVERIFY(QTest::qWaitForWindowActive(Form8));
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        Tabelle1->setFocus();
        Tabelle1->setCurrentCell(2, 2);
        // The first key starts editing the cell; the others go to its editor.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        // Read again after the first key, because starting to edit moves the focus from the grid
        // to a line edit made for the cell.
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        QTest::keyClicks(editor, ",9");  // the comma becomes a point
        // Checked before Return is pressed: the diagram follows while the editor is still open.
        // Only x of row 2 changes, from 0.2 to 0.9.
        VergleichePunkte(PunkteVon(Form8->Series1), {{0, 0.1}, {0.04, 0.9}, {0.12, 0.5}});
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(Tabelle1->Cell(2, 2), QStringLiteral("0.9"));
        // At strength 1 the trend line passes through the points, so it shows the correction too.
        VergleichePunkte(PunkteVon(Form8->Series5), {{0, 0.1}, {0.04, 0.9}, {0.12, 0.5}});
        // The derived tables are not recomputed.
        QCOMPARE(Find<motra::TStringGrid>(Form8, "tabelle1v")->Cell(2, 2), QStringLiteral("2.5"));
        // A letter types nothing; Tab beeps.
        motra::ClearSoundLog();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
        QCOMPARE(motra::SoundLog(), QStringList{});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(motra::SoundLog(), QStringList{QStringLiteral("beep0")});
    }

    // A click on a point puts its values into the chart's hint, and the same text becomes the
    // tooltip of the plot.
    void clickedPointShowsItsValues() {
        auto* diagramm = Find<motra::Chart>(Form8, "Diagramm");
        Beispieltabelle();
        Auswertung();
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        // Brings the drawn axes up to date before a data point is converted to pixels; otherwise
        // the click could land beside it.
        diagramm->Repaint();
        const QPoint at = diagramm->PixelOf(0.04, 0.2);
        QTest::mouseClick(diagramm->Plot(), Qt::LeftButton, {}, at);
        QVERIFY(diagramm->ShowHint());
        QCOMPARE(diagramm->Hint(), QStringLiteral("Abszisse: 0.04\nOrdinate: 0.2"));
        QCOMPARE(diagramm->Plot()->toolTip(), diagramm->Hint());
    }

    // The direction of the drag decides: towards the lower right zooms into the rectangle, towards
    // the upper left goes back to the automatic ranges.
    void zoomAndItsUndo() {
        Beispieltabelle();
        Auswertung();
        QTest::mouseClick(Find<QRadioButton>(Form8, "xt"), Qt::LeftButton);
        motra::Chart* c = Find<motra::Chart>(Form8, "Diagramm");
        c->Repaint();
        // Kept from the fitted state, to check later that undoing the zoom restores the same ends.
        const double x0 = c->BottomAxis().Minimum(), x1 = c->BottomAxis().Maximum();
        // a has the smaller x and the larger y, so on screen it is the upper left corner and b the
        // lower right one.
        const QPoint a = c->PixelOf(0.01, 0.45), b = c->PixelOf(0.06, 0.15);
        QTest::mousePress(c->Plot(), Qt::LeftButton, {}, a);
        // A move halfway makes it a real drag and not a press and a release at two places.
        QTest::mouseMove(c->Plot(), (a + b) / 2);
        QTest::mouseMove(c->Plot(), b);
        QTest::mouseRelease(c->Plot(), Qt::LeftButton, {}, b);
        QVERIFY(c->Zoomed());
        QVERIFY(!c->BottomAxis().Automatic());
        // The corners were rounded to whole pixels, so the limits come back slightly off; 0.002
        // allows for that.
        QVERIFY(qAbs(c->BottomAxis().Minimum() - 0.01) < 0.002);
        QVERIFY(qAbs(c->BottomAxis().Maximum() - 0.06) < 0.002);
        // Dragging towards the upper left undoes the zoom.
        c->Repaint();
        const QPoint d = a - QPoint(40, 40);
        QTest::mousePress(c->Plot(), Qt::LeftButton, {}, a);
        QTest::mouseMove(c->Plot(), d);
        QTest::mouseRelease(c->Plot(), Qt::LeftButton, {}, d);
        QVERIFY(!c->Zoomed());
        QVERIFY(c->BottomAxis().Automatic());
        QCOMPARE(c->BottomAxis().Minimum(), x0);
        QCOMPARE(c->BottomAxis().Maximum(), x1);
        // Another diagram, or a double click, shows it unzoomed.
        c->ZoomTo(0.0, 0.0, 0.05, 0.3);
        QTest::mouseClick(Find<QRadioButton>(Form8, "yt"), Qt::LeftButton);
        QVERIFY(!c->Zoomed() && c->LeftAxis().Automatic());
        c->ZoomTo(0.0, 0.0, 0.05, 0.3);
        QTest::mouseDClick(c->Plot(), Qt::LeftButton, {}, c->PixelOf(0.05, 0.25));
        QVERIFY(!c->Zoomed());
        VergleichePunkte(PunkteVon(Form8->Series1), {{0, 0.2}, {0.04, 0.3}, {0.12, 0.1}});
    }

    // A free fall filmed at 60 frames/s, loaded and analysed with nothing typed into
    // "Bilder/s": the evaluation's mean ay is g. The disc stands at y = 26 + f² pixels
    // in frame f, a fall under g = 9.81 m/s² for 7200 / 9.81 pixels a metre, so every
    // position is a whole pixel and the calibration is that scale.
    void freeFallAt60FramesPerSecondGivesG() {
        // From s = g/2 * t² with t = f / 60, a fall of f² pixels needs a scale of 2 * 60² / 9.81 =
        // 7200 / 9.81 pixels a metre.
        auto* tabelle1a = Find<motra::TStringGrid>(Form8, "tabelle1a");
        motra::fixtures::FixtureSpec s = DiscFilmSpec("ffv1", 15);  // exact colours
        s.fps = 60;
        s.radius = 6;
        // In the last of 15 frames the disc stands at 26 + 14² = 222; with a radius of 6 it ends
        // at 228 and is still inside a picture 240 lines high.
        s.centre = [](int f) { return std::pair<int, int>{160, 26 + f * f}; };
        const QString film = MakeFilm(wb->Dir(), QStringLiteral("freefall60.avi"), s);
        QVERIFY(!film.isEmpty());
        LoadFilm(*wb, film);
        QVERIFY(wb->messages.isEmpty());
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        // Set before the analysis runs, since the positions are written in metres with this
        // factor. The header check below confirms that they were.
        Messung1->Eichfaktor = 9.81 / 7200.0;  // metres per pixel, as the ruler's calibration gives it
        TypeColour(220, 30, 30);
        QTest::mouseClick(Find<QPushButton>(Form1, "FilmAnalyseBtn"), Qt::LeftButton);
        QVERIFY2(wb->messages.isEmpty(), qPrintable(wb->messages.join(QLatin1Char('|'))));
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->Cell(2, 0), QStringLiteral("Y1 /m"));
        Auswertung();
        QVERIFY(Form8->isVisible());
        double summe = 0;
        int n = 0;
        for (int r = 1; r < tabelle1a->RowCount(); ++r) {
            // Rows without an acceleration are left out. An empty text would convert to 0 and pull
            // the mean towards zero.
            if (tabelle1a->Cell(3, r).isEmpty()) continue;
            summe += tabelle1a->Cell(3, r).toDouble();
            ++n;
        }
        // 15 positions give 14 velocities and these 13 accelerations. A lower number would mean
        // that a frame was missed.
        QCOMPARE(n, 13);
        const double ay = summe / n;
        // y points upwards, so the fall is negative and the sum with 9.81 is near 0. A rate of 25
        // instead of 60 would shrink the result by (25 / 60)² to about -1.70, far outside the
        // tolerance.
        QVERIFY2(qAbs(ay + 9.81) < 0.2, qPrintable(QStringLiteral("mean ay %1 m/s²").arg(ay)));
    }

    // Draws every diagram from one realistic table and saves it as a picture. The checks ask only
    // that there are points and that the file is written; how it looks is left to the eye.
    void screenshotsOfEveryDiagram() {
        // A thrown ball: x steady, y a parabola, with a little measurement noise.
        QList<Row> zeilen;
        for (int r = 1; r <= 40; ++r) {
            const double tt = (r - 1) / 25.0;
            // Made from the row number and not from a random generator, so each run gives the same
            // pictures. The remainder lies between 0 and 12, which keeps the noise within 6 *
            // 0.0007 = 0.0042 m; row 1 gives (2 - 6) * 0.0007 = -0.0028.
            const double noise = ((r * 7919) % 13 - 6) * 0.0007;
            // This row keeps its time and lacks only the position, unlike the empty row of the
            // worked example, which has no time either.
            if (r == 17)  // a frame without the object
                zeilen.append({QString::number(tt, 'f', 3), QString(), QString()});
            else
                zeilen.append({QString::number(tt, 'f', 3), QString::number(0.05 + 1.2 * tt + noise, 'f', 5),
                               QString::number(0.2 + 2.5 * tt - 4.905 * tt * tt - noise, 'f', 5)});
        }
        Messtabelle("Y1 /m", zeilen);
        // A factor other than 1, to go with the metre header and to scale the film's range for the
        // x-y plot.
        Messung1->Eichfaktor = 0.004;
        Messung1->EvalEichfaktor = 0.004;
        Messung1->Nullpunkt = {0, 240};
        Auswertung();
        QVERIFY(wb->messages.isEmpty());
        const QString dir = Bildordner();
        // The chart is repainted first, so that the picture shows the diagram just chosen. A
        // failing check inside the lambda leaves the lambda, not the test.
        auto save = [&](const QString& name) {
            Find<motra::Chart>(Form8, "Diagramm")->Repaint();
            QVERIFY(Form8->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        };
        save(QStringLiteral("x-y"));
        for (const char* b : {"st", "xt", "yt", "vt", "vxt", "vyt", "at", "axt", "ayt"}) {
            QTest::mouseClick(Knopf(QString::fromLatin1(b)), Qt::LeftButton);
            QVERIFY(Form8->Series1->Count() > 0);
            save(QString::fromLatin1(b));
        }
        Find<QAction>(Form8, "Phasenraum1")->trigger();
        // Saved without a click, as x - vx is the plot shown on entering the phase space.
        save(QStringLiteral("phase-xvx"));
        for (const char* b : {"yvy", "va", "vxax", "vyay"}) {
            QTest::mouseClick(Knopf(QString::fromLatin1(b)), Qt::LeftButton);
            QVERIFY(Form8->Series3->Count() > 0);
            save(QStringLiteral("phase-") + QString::fromLatin1(b));
        }
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file has to be included
// after it, because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
