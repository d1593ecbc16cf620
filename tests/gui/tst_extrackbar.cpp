// The position bar: its label options, its position rules and its drawing.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <functional>
#include <memory>

#include "workbench/extrackbar.h"

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Counts delivered paint events, not requested updates: Qt may merge several update() calls
    // into one paint. Public so that a test can set it to 0 just before the step it measures.
    int paints = 0;
    // The false return lets the event go on to the widget. Returning true for a paint would
    // swallow it and the bar would stay undrawn.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Reaches the style's measurements of a bar.
class ProbeBar : public TExTrackBar {
public:
    using TExTrackBar::TExTrackBar;
    // initStyleOption is protected in QSlider, which is why a subclass is needed. The rectangle
    // follows the bar's present position, range and size, so it has to be asked for again after
    // each SetPosition.
    QRect HandleRect() const {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    }
};

// The main window's film position bar, as the form sets it up.
std::unique_ptr<TExTrackBar> FilmBar() {
    auto bar = std::make_unique<TExTrackBar>();
    bar->SetMin(0);
    bar->SetMax(10);
    bar->SetFrequency(1);
    bar->SetTickMarks(QSlider::TicksBelow);
    // With the labels off, the left/top offset and the interval set below are merely stored;
    // filmBarSetup checks that 50 reads back while no label gets a place.
    bar->SetLabels(false);
    bar->SetLabelsLeftTop(50);
    bar->SetLabelsInterval(2);
    bar->SetSelEnable(false);
    bar->resize(224, 41);
    return bar;
}

// A bar whose labels are drawn with exact colours: no smoothing of the glyphs,
// text green, button highlight red, button shadow blue.
void PaintableLabels(TExTrackBar& bar) {
    QFont f = bar.font();
    f.setPixelSize(13);
    f.setStyleStrategy(QFont::NoAntialias);
    bar.setFont(f);
    QPalette pal = bar.palette();
    // The three groups get the same colours because the bar is drawn without being shown, and also
    // disabled. Whatever group the paint picks, the exact colour comparisons hold.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::WindowText, QColor(0, 160, 0));
        pal.setColor(group, QPalette::Light, QColor(255, 0, 0));
        pal.setColor(group, QPalette::Dark, QColor(0, 0, 255));
    }
    bar.setPalette(pal);
    // A height of 70 with the labels at 50 leaves rows 50 to 69 to them. The drawing tests look
    // for label colours from row 50 down and rely on this split.
    bar.resize(224, 70);
    bar.SetLabelsLeftTop(50);  // below everything the slider draws itself
}

// Counts exact matches from row fromRow to the bottom. The mask drops the alpha byte, so only red,
// green and blue decide.
int CountColour(const QImage& img, QRgb c, int fromRow) {
    int n = 0;
    for (int y = fromRow; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (c & 0xffffff)) ++n;
    return n;
}

// grab() paints at once, even for a widget that was never shown, so anything the paint changes in
// the bar has happened on return. The fixed format makes two pictures comparable with ==.
QImage Render(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// Each test builds its own bars, so no state passes from one to the next. Qt Test runs the private
// slots as tests; a slot ending in _data fills the table for the slot of the same name.
class TestExTrackBar : public QObject {
    Q_OBJECT
private slots:
    void constructionValues();
    void filmBarSetup();
    void factorZeroKeepsOldFactor();
    void intervalBelowOneStoresOne_data();
    void intervalBelowOneStoresOne();
    void labelsOnMakesTicksAutoAndBelow();
    void manualTicksSwitchLabelsOffAtNextPaint();
    void tickStyles();
    void settersRepaintOnlyOnChange();
    void selectionRangeIsDrawnWhenSwitchedOn();
    void positionIsClamped();
    void samePositionRaisesNoChange();
    void keysMoveLikeATrackBar_data();
    void keysMoveLikeATrackBar();
    void mouseMovesThePosition();
    void labelPlacesFollowTheTicks();
    void lastLabelEndsInsideTheControl();
    void verticalLabels();
    void labelsAreDrawn();
    void disabledLabelsAreEmbossed();
};

// Several of these differ from a plain QSlider, which starts vertical, with a range of 0 to 99 and
// a page step of 10. The checks therefore show that the constructor sets them.
void TestExTrackBar::constructionValues() {
    TExTrackBar bar;
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.Labels(), true);
    QCOMPARE(bar.LabelsFirstLast(), true);
    QCOMPARE(bar.LabelsLeftTop(), 30);
    QCOMPARE(bar.LabelsText(), QString());
    QCOMPARE(bar.LabelsFactor(), 1);
    QCOMPARE(bar.LabelsFactorOperation(), TExTrackBar::foMul);
    QCOMPARE(bar.LabelsInterval(), 2);
    // Page Up and Page Down move by this amount; keysMoveLikeATrackBar relies on it when it
    // expects 7 and 3 from position 5.
    QCOMPARE(bar.pageStep(), 2);
    QCOMPARE(bar.SelEnable(), false);
    QCOMPARE(bar.Min(), 0);
    QCOMPARE(bar.Max(), 10);
    QCOMPARE(bar.Position(), 0);
    QCOMPARE(bar.Frequency(), 1);
    QCOMPARE(bar.tickInterval(), 1);
    QCOMPARE(bar.TickStyle(), TExTrackBar::tsAuto);
    QCOMPARE(bar.tickPosition(), QSlider::TicksBelow);
    // The same values through the property system, as a form loader would see them.
    QCOMPARE(bar.property("LabelsLeftTop").toInt(), 30);
    QCOMPARE(bar.property("LabelsFactorOperation").value<TExTrackBar::TLabelsFactorOperation>(),
             TExTrackBar::foMul);
}

void TestExTrackBar::filmBarSetup() {
    auto bar = FilmBar();
    QCOMPARE(bar->Labels(), false);
    QCOMPARE(bar->LabelsLeftTop(), 50);
    QVERIFY(bar->LabelPlaces().empty());
    QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(bar->size(), QSize(224, 41));
    QVERIFY(!Render(*bar).isNull());
}

// Zero is ignored, not replaced by 1: with foDiv the factor is the divisor. Starting from 4
// instead of the default 1 tells "kept" apart from "reset". Negative factors are accepted.
void TestExTrackBar::factorZeroKeepsOldFactor() {
    TExTrackBar bar;
    bar.SetLabelsFactor(4);
    bar.SetLabelsFactor(0);
    QCOMPARE(bar.LabelsFactor(), 4);
    // Setting by property name has to obey the same rule as the setter.
    bar.setProperty("LabelsFactor", 0);
    QCOMPARE(bar.LabelsFactor(), 4);
    bar.SetLabelsFactor(-3);
    QCOMPARE(bar.LabelsFactor(), -3);
}

// Unlike a zero factor, an interval below 1 is raised to 1. The default is 2, so a stored 1 cannot
// be a leftover of the old value.
void TestExTrackBar::intervalBelowOneStoresOne_data() {
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("five") << 5 << 5;
}

void TestExTrackBar::intervalBelowOneStoresOne() {
    QFETCH(int, given);
    QFETCH(int, stored);
    TExTrackBar bar;
    bar.SetLabelsInterval(given);
    QCOMPARE(bar.LabelsInterval(), stored);
    // A second bar, because the first already holds the expected value and would hide a property
    // write that did nothing.
    TExTrackBar viaProperty;
    viaProperty.setProperty("LabelsInterval", given);
    QCOMPARE(viaProperty.LabelsInterval(), stored);
}

// Switching labels on forces the tick style to tsAuto and moves the ticks below, unless they are
// on both sides. The bar starts with labels on, so they go off first to make the later call a real
// change.
void TestExTrackBar::labelsOnMakesTicksAutoAndBelow() {
    TExTrackBar bar;
    bar.SetLabels(false);
    bar.SetTickStyle(TExTrackBar::tsNone);
    bar.SetTickMarks(QSlider::TicksAbove);
    // TickMarks() is the side asked for, tickPosition() what the slider draws: tsNone hides the
    // ticks although TicksAbove is stored.
    QCOMPARE(bar.tickPosition(), QSlider::NoTicks);
    bar.SetLabels(true);
    QCOMPARE(bar.TickStyle(), TExTrackBar::tsAuto);
    QCOMPARE(bar.TickMarks(), QSlider::TicksBelow);
    QCOMPARE(bar.tickPosition(), QSlider::TicksBelow);

    // Ticks on both sides stay on both sides.
    bar.SetLabels(false);
    // Set while the labels are off, so that the SetLabels(true) below is what turns tsManual into
    // tsAuto.
    bar.SetTickMarks(QSlider::TicksBothSides);
    bar.SetTickStyle(TExTrackBar::tsManual);
    bar.SetLabels(true);
    QCOMPARE(bar.TickMarks(), QSlider::TicksBothSides);
    QCOMPARE(bar.TickStyle(), TExTrackBar::tsAuto);
}

void TestExTrackBar::manualTicksSwitchLabelsOffAtNextPaint() {
    TExTrackBar bar;
    bar.resize(224, 60);
    bar.SetLabels(false);
    bar.SetTickStyle(TExTrackBar::tsNone);
    bar.SetLabels(true);
    // Has to come after SetLabels(true), which would put the style back to tsAuto.
    bar.SetTickStyle(TExTrackBar::tsManual);
    QCOMPARE(bar.Labels(), true);  // only the paint drops them
    // Rendering is the step under test here: the paint finds manual ticks and sets Labels to
    // false.
    const QImage manual = Render(bar);
    QCOMPARE(bar.Labels(), false);
    QCOMPARE(bar.TickStyle(), TExTrackBar::tsManual);
    // Nothing was drawn for them: the picture equals one that never had labels.
    TExTrackBar plain;
    plain.resize(224, 60);
    plain.SetLabels(false);
    plain.SetTickStyle(TExTrackBar::tsManual);
    QCOMPARE(manual, Render(plain));
}

// The frequency is stored apart from the slider's tick interval. tsAuto uses the frequency;
// tsManual uses the whole range as interval, so that ticks fall on the two ends.
void TestExTrackBar::tickStyles() {
    TExTrackBar bar;
    bar.SetFrequency(3);
    QCOMPARE(bar.tickInterval(), 3);
    // As with the label interval, a value below 1 is raised to 1, here replacing the 3 set before.
    bar.SetFrequency(0);
    QCOMPARE(bar.Frequency(), 1);
    bar.SetTickStyle(TExTrackBar::tsManual);  // the two ends only
    QCOMPARE(bar.tickInterval(), 10);
    bar.SetMax(25);
    // The interval has to follow the range while the style is tsManual: 25 - 0 = 25. Left at 10,
    // it would put ticks at 10 and 20 as well.
    QCOMPARE(bar.tickInterval(), 25);
    bar.SetTickStyle(TExTrackBar::tsNone);
    QCOMPARE(bar.tickPosition(), QSlider::NoTicks);
    bar.SetTickStyle(TExTrackBar::tsAuto);
    // Back to the stored frequency of 1, not the 25 the manual style had put in its place.
    QCOMPARE(bar.tickInterval(), 1);
    QCOMPARE(bar.tickPosition(), QSlider::TicksBelow);
}

void TestExTrackBar::settersRepaintOnlyOnChange() {
    // change must store something a new bar does not have, and same must leave that stored value
    // as it is. name appears in the failure message.
    struct Step {
        const char* name;
        std::function<void(TExTrackBar&)> change;
        std::function<void(TExTrackBar&)> same;
    };
    // same need not pass the same argument, only lead to the same stored value: after a factor of
    // 5, a 0 is ignored and 5 stays; after an interval of -1, stored as 1, a 0 is stored as 1
    // again.
    const std::vector<Step> steps = {
        {"Labels", [](TExTrackBar& b) { b.SetLabels(false); }, [](TExTrackBar& b) { b.SetLabels(false); }},
        {"LabelsFirstLast", [](TExTrackBar& b) { b.SetLabelsFirstLast(false); },
         [](TExTrackBar& b) { b.SetLabelsFirstLast(false); }},
        {"LabelsLeftTop", [](TExTrackBar& b) { b.SetLabelsLeftTop(12); },
         [](TExTrackBar& b) { b.SetLabelsLeftTop(12); }},
        {"LabelsText", [](TExTrackBar& b) { b.SetLabelsText(" s"); },
         [](TExTrackBar& b) { b.SetLabelsText(" s"); }},
        {"LabelsFactor", [](TExTrackBar& b) { b.SetLabelsFactor(5); },
         [](TExTrackBar& b) { b.SetLabelsFactor(0); }},
        {"LabelsFactorOperation", [](TExTrackBar& b) { b.SetLabelsFactorOperation(TExTrackBar::foDiv); },
         [](TExTrackBar& b) { b.SetLabelsFactorOperation(TExTrackBar::foDiv); }},
        {"LabelsInterval", [](TExTrackBar& b) { b.SetLabelsInterval(-1); },
         [](TExTrackBar& b) { b.SetLabelsInterval(0); }},
    };
    for (const Step& step : steps) {
        TExTrackBar bar;
        bar.resize(224, 60);
        PaintCounter counter;
        bar.installEventFilter(&counter);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTRY_VERIFY(counter.paints > 0);
        // Lets late paints from showing the window arrive before the counter is zeroed; otherwise
        // they would be taken for the setter's.
        QTest::qWait(20);

        counter.paints = 0;
        step.change(bar);
        // update() only posts a paint, so the event loop has to run before the counter can rise.
        QTRY_VERIFY2(counter.paints > 0, step.name);

        QTest::qWait(20);
        counter.paints = 0;
        step.same(bar);
        // The absence of a paint cannot be polled for, so the test gives one 50 ms to turn up.
        QTest::qWait(50);
        QVERIFY2(counter.paints == 0, step.name);
    }

    // The selection switch is stored but never repaints.
    TExTrackBar bar;
    bar.resize(224, 60);
    PaintCounter counter;
    bar.installEventFilter(&counter);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QTest::qWait(20);
    counter.paints = 0;
    // The new value shows at the next paint, whatever causes it.
    // selectionRangeIsDrawnWhenSwitchedOn sees the band because it renders the bar itself.
    bar.SetSelEnable(true);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(bar.SelEnable(), true);
}

void TestExTrackBar::selectionRangeIsDrawnWhenSwitchedOn() {
    // Used as the palette's highlight colour and searched for by exact match, so it has to be a
    // colour that the rest of the bar does not draw.
    const QColor band(255, 0, 255);
    TExTrackBar bar;
    bar.resize(224, 41);
    bar.SetLabels(false);
    QPalette pal = bar.palette();
    pal.setColor(QPalette::Highlight, band);
    bar.setPalette(pal);
    bar.SetSelStart(2);
    bar.SetSelEnd(6);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Columns of band colour in the picture of the bar.
    auto bandColumns = [&] {
        // Renders afresh on each call. The result is in ascending order and holds a column once,
        // however many band pixels it has, because the inner loop stops at the first; the gap
        // check needs both.
        const QImage img = Render(bar);
        QList<int> xs;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (QColor(img.pixel(x, y)) == band) {
                    xs << x;
                    break;
                }
        return xs;
    };
    QVERIFY(bandColumns().isEmpty());  // stored, switched off: not shown

    bar.SetSelEnable(true);
    QVERIFY(bar.SelectionShown());
    QList<int> xs = bandColumns();
    QVERIFY(!xs.isEmpty());
    // The band runs from position 2 to position 6: more than a third of the bar's
    // travel, starting right of its left end and ending left of its middle.
    const int span = xs.last() - xs.first();
    // For a width of 224 the span must lie between 56 and 112. Positions 2 to 6 cover 4 of 10
    // steps, so at most about 90 pixels.
    QVERIFY2(span > bar.width() / 4 && span < bar.width() / 2, qPrintable(QString::number(span)));
    // Position 2 lies about a fifth along, beyond column 28; position 6 lies about three fifths
    // along, before column 149.
    QVERIFY(xs.first() > bar.width() / 8);
    QVERIFY(xs.last() < bar.width() * 2 / 3);
    // Distinct ascending columns have no gap exactly when their number is last - first + 1:
    // columns 50 to 130 give a span of 80 and 81 entries.
    QCOMPARE(xs.size(), span + 1);  // one band, no gaps

    bar.SetSelEnd(8);
    QVERIFY(bandColumns().last() > xs.last());

    // New colours make the bar anew: the selection is gone while SelEnable still
    // reads true, and only switching it off and on brings it back.
    QPalette other = bar.palette();
    // Only the window colour changes. The highlight is copied along, so an empty result below
    // means that no band is drawn, not that it has another colour.
    other.setColor(QPalette::Window, QColor(200, 220, 200));
    bar.setPalette(other);
    QVERIFY(bar.SelEnable());
    QVERIFY(!bar.SelectionShown());
    QVERIFY(bandColumns().isEmpty());
    // SelEnable is already true, so this call is no change and does nothing; SelectionShown()
    // reports what is in effect.
    bar.SetSelEnable(true);
    QVERIFY(bandColumns().isEmpty());
    bar.SetSelEnable(false);
    bar.SetSelEnable(true);
    // The range of 2 to 8 outlived the palette change; only its display had to be switched on
    // again.
    QVERIFY(!bandColumns().isEmpty());

    // A start beyond the end draws nothing.
    bar.SetSelStart(9);
    // The ends are not swapped: 9 to 3 is kept as given and draws no band.
    bar.SetSelEnd(3);
    QVERIFY(bandColumns().isEmpty());
}

void TestExTrackBar::positionIsClamped() {
    TExTrackBar bar;
    // Change reports a new position, not a new range: raising the maximum to 500 leaves the
    // position at 0 and raises nothing.
    QSignalSpy spy(&bar, &TExTrackBar::Change);
    bar.SetMax(500);  // a film of 500 frames
    QCOMPARE(spy.count(), 0);
    bar.SetPosition(600);
    QCOMPARE(bar.Position(), 500);
    QCOMPARE(spy.count(), 1);
    bar.SetPosition(-4);
    QCOMPARE(bar.Position(), 0);
    QCOMPARE(spy.count(), 2);

    // A shorter film pulls the position in and says so.
    bar.SetPosition(400);
    // Drops the signal of the move to 400, so the count of 1 below belongs to SetMax alone.
    spy.clear();
    bar.SetMax(300);
    QCOMPARE(bar.Position(), 300);
    QCOMPARE(spy.count(), 1);
    bar.SetMax(200);
    QCOMPARE(spy.count(), 2);
    // A longer one leaves it alone.
    bar.SetMax(900);
    QCOMPARE(bar.Position(), 200);
    QCOMPARE(spy.count(), 2);
}

// The comparison comes after clamping: 600 becomes 500 and counts, then 500 and 501 both end at
// 500 and do not. Comparing the requested value instead would report 501 as a change.
void TestExTrackBar::samePositionRaisesNoChange() {
    TExTrackBar bar;
    bar.SetMax(500);
    QSignalSpy spy(&bar, &TExTrackBar::Change);
    bar.SetPosition(0);
    QCOMPARE(spy.count(), 0);
    bar.SetPosition(7);
    bar.SetPosition(7);
    QCOMPARE(spy.count(), 1);
    bar.SetPosition(600);
    bar.SetPosition(500);
    bar.SetPosition(501);
    QCOMPARE(spy.count(), 2);
    // Stepping past either end changes nothing.
    bar.SetPosition(bar.Position() + 1);
    QCOMPARE(spy.count(), 2);
    bar.SetPosition(0);
    bar.SetPosition(bar.Position() - 1);
    // The move from 500 to 0 is the third change; -1 is clamped to 0 and adds none.
    QCOMPARE(spy.count(), 3);
}

// From position 5 the arrows move by 1 and the page keys by 2. Down and Page Down raise the value,
// whereas a plain QSlider lowers it for them.
void TestExTrackBar::keysMoveLikeATrackBar_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("right") << int(Qt::Key_Right) << 6;
    QTest::newRow("down") << int(Qt::Key_Down) << 6;
    QTest::newRow("left") << int(Qt::Key_Left) << 4;
    QTest::newRow("up") << int(Qt::Key_Up) << 4;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 7;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 3;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 10;
}

void TestExTrackBar::keysMoveLikeATrackBar() {
    QFETCH(int, key);
    QFETCH(int, expected);
    TExTrackBar bar;
    // From the middle, each key in the table has room to move, so exactly one Change is due, also
    // for Home and End, which cover five steps at once.
    bar.SetPosition(5);
    QSignalSpy spy(&bar, &TExTrackBar::Change);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.Position(), expected);
    QCOMPARE(spy.count(), 1);
}

void TestExTrackBar::mouseMovesThePosition() {
    ProbeBar bar;
    bar.resize(224, 41);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &TExTrackBar::Change);

    // Dragging the thumb to the far right end.
    const QPoint grip = bar.HandleRect().center();
    // Sends hand-made events straight to the bar, so the held buttons are stated for each event
    // and the pointer may lie outside the widget. Delivery is immediate; the position can be read
    // right after.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent ev(type, at, bar.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&bar, &ev);
    };
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(bar.width() / 2, grip.y()), Qt::LeftButton);
    QVERIFY(bar.Position() > 0);
    QVERIFY(bar.Position() < 10);
    QVERIFY(spy.count() >= 1);
    // 50 pixels past the right edge: the thumb has to stop at the maximum, not lose the drag.
    send(QEvent::MouseMove, QPoint(bar.width() + 50, grip.y()), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(bar.width() + 50, grip.y()), Qt::NoButton);
    QCOMPARE(bar.Position(), 10);
    const int afterDrag = spy.count();
    // At least one change for the move to the middle and one for the way to the end.
    QVERIFY(afterDrag >= 2);

    // A click into the channel left of the thumb moves towards the click.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, grip.y()));
    // Only the direction is checked, not the size of the jump.
    QVERIFY(bar.Position() < 10);
    QVERIFY(spy.count() > afterDrag);
}

void TestExTrackBar::labelPlacesFollowTheTicks() {
    ProbeBar bar;
    bar.resize(224, 60);
    // Taken once and used while the thumb moves below: the places depend on range, size and font,
    // not on the position.
    const auto places = bar.LabelPlaces();
    QStringList texts;
    for (const auto& p : places) texts << QString::fromStdString(p.text);
    // The interior labels come first, then Min and Max. With a range of 0 to 10 and an interval of
    // 2 that is 2, 4, 6, 8, then 0 and 10; the indexes used below rely on this order.
    QCOMPARE(texts, QStringList({"2", "4", "6", "8", "0", "10"}));

    const QFontMetrics fm(bar.font());
    for (int i = 0; i < 4; ++i) {
        const int v = 2 + 2 * i;
        bar.SetPosition(v);
        // x is the label's left edge, so half the text width leads to its centre. One pixel of
        // tolerance covers the integer halving.
        const int labelCentre = places[i].x + fm.horizontalAdvance(QString::number(v)) / 2;
        QVERIFY2(qAbs(labelCentre - bar.HandleRect().center().x()) <= 1, qPrintable(QString::number(v)));
        QCOMPARE(places[i].y, 30);
    }
    // The ends sit at the thumb's centre in its end positions.
    bar.SetPosition(0);
    // A label too wide to be centred at the end is pushed in to x = 1; then the second condition
    // holds instead.
    QVERIFY(qAbs(places[4].x + fm.horizontalAdvance("0") / 2 - bar.HandleRect().center().x()) <= 1 ||
            places[4].x == 1);
    bar.SetPosition(10);
    QVERIFY(qAbs(places[5].x + fm.horizontalAdvance("10") / 2 - bar.HandleRect().center().x()) <= 1 ||
            places[5].x == bar.width() - fm.horizontalAdvance("10") - 1);

    // Factor and text reach the labels.
    bar.SetLabelsFactor(5);
    bar.SetLabelsText(" s");
    QCOMPARE(QString::fromStdString(bar.LabelPlaces()[0].text), QString("10 s"));
    bar.SetLabelsFactor(4);
    bar.SetLabelsFactorOperation(TExTrackBar::foDiv);
    bar.SetLabelsText("");
    bar.SetMax(16);
    texts.clear();
    for (const auto& p : bar.LabelPlaces()) texts << QString::fromStdString(p.text);
    // Values 2, 4, ... 14 divided by 4 give 0.5, 1, 1.5, 2, 2.5, 3, 3.5. Halves go to the even
    // neighbour, hence 0, 1, 2, 2, 2, 3, 4, followed by the ends 0 and 16 / 4 = 4.
    QCOMPARE(texts, QStringList({"0", "1", "2", "2", "2", "3", "4", "0", "4"}));
}

void TestExTrackBar::lastLabelEndsInsideTheControl() {
    TExTrackBar bar;
    QFont f = bar.font();
    f.setPixelSize(24);
    bar.setFont(f);
    bar.resize(224, 60);
    bar.SetMax(100000);
    // An interval larger than the range of 100000 leaves no interior label.
    bar.SetLabelsInterval(1000000);  // the two ends only
    const auto places = bar.LabelPlaces();
    QCOMPARE(places.size(), size_t(2));
    const int w = QFontMetrics(f).horizontalAdvance("100000");
    // Centred under the thumb, this wide text would run over the right edge, so it is moved left
    // until one pixel stays free.
    QCOMPARE(places[1].x, bar.width() - w - 1);
    QVERIFY(places[0].x >= 1);
}

void TestExTrackBar::verticalLabels() {
    ProbeBar bar;
    bar.SetOrientation(Qt::Vertical);
    bar.resize(60, 224);
    // On a vertical bar this offset is the labels' x, and the ticks decide their y.
    bar.SetLabelsLeftTop(35);
    const auto places = bar.LabelPlaces();
    QCOMPARE(places.size(), size_t(6));
    const int h = QFontMetrics(bar.font()).height();
    for (const auto& p : places) QCOMPARE(p.x, 35);
    // Min at the top, Max at the bottom, the interior labels on their ticks.
    QVERIFY(places[4].y < places[0].y);
    // Indexes 4, 0, 3 and 5 are the values 0, 2, 8 and 10, so y has to grow with the value. A
    // plain vertical QSlider has its minimum at the bottom.
    QVERIFY(places[0].y < places[3].y);
    QVERIFY(places[3].y < places[5].y);
    for (int i = 0; i < 4; ++i) {
        bar.SetPosition(2 + 2 * i);
        QVERIFY(qAbs(places[i].y + h / 2 - bar.HandleRect().center().y()) <= 1);
    }
    QVERIFY(places[5].y + h < bar.height());
    QVERIFY(!Render(bar).isNull());
}

void TestExTrackBar::labelsAreDrawn() {
    TExTrackBar withLabels;
    PaintableLabels(withLabels);
    TExTrackBar without;
    PaintableLabels(without);
    without.SetLabels(false);
    const QImage on = Render(withLabels);
    const QImage off = Render(without);
    QVERIFY(on != off);
    // The slider draws the same in both; only the label row differs.
    QCOMPARE(on.copy(0, 0, on.width(), 50), off.copy(0, 0, off.width(), 50));
    const QRgb text = qRgb(0, 160, 0);
    // Without labels the row holds none of the text colour, so each such pixel in the other
    // picture is label ink.
    QCOMPARE(CountColour(off, text, 50), 0);
    QVERIFY(CountColour(on, text, 50) > 20);
    // Highlight and shadow colours belong to the disabled look and must not turn up on an enabled
    // bar.
    QCOMPARE(CountColour(on, qRgb(255, 0, 0), 50), 0);
    QCOMPARE(CountColour(on, qRgb(0, 0, 255), 50), 0);
    // The ink lies within the control, left of the first label's end and one
    // pixel short of the right edge.
    int left = on.width(), right = -1;
    for (int y = 50; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if ((on.pixel(x, y) & 0xffffff) == (text & 0xffffff)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    // These two checks would also pass with no ink at all; the count above rules that out. Column
    // 223, the last one, has to stay empty.
    QVERIFY(left >= 1);
    QVERIFY(right <= on.width() - 2);
}

void TestExTrackBar::disabledLabelsAreEmbossed() {
    TExTrackBar bar;
    PaintableLabels(bar);
    // Serves as the mask of glyph pixels for the comparison with the disabled picture, so font,
    // size and texts must not change between the two.
    const QImage plain = Render(bar);
    bar.setEnabled(false);
    const QImage embossed = Render(bar);
    const QRgb green = qRgb(0, 160, 0), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    // False outside the picture, because looking up the moved copy asks for x - 1 = -1 at the left
    // edge.
    auto is = [](const QImage& img, int x, int y, QRgb c) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
               (img.pixel(x, y) & 0xffffff) == (c & 0xffffff);
    };
    QVERIFY(CountColour(plain, green, 50) > 20);
    QCOMPARE(CountColour(embossed, green, 50), 0);
    // The glyphs' pixels G are those the enabled bar writes in the text colour.
    // Disabled, the highlight goes to G moved by (1, 1) first and the shadow to
    // G on top of it: G is shadow, the rest of the moved copy highlight.
    int highlight = 0;
    for (int y = 50; y < embossed.height(); ++y)
        for (int x = 0; x < embossed.width(); ++x) {
            const bool inG = is(plain, x, y, green);
            // A pixel of the copy moved by (1, 1) comes from its upper left neighbour.
            const bool inMoved = is(plain, x - 1, y - 1, green);
            // The glyph is tested first because the shadow is drawn last. If (10, 55) and (11, 56)
            // both belong to the glyph, (11, 56) is shadow although the moved copy reaches it too.
            if (inG) {
                QVERIFY2(is(embossed, x, y, blue), qPrintable(QString("shadow at %1,%2").arg(x).arg(y)));
            } else if (inMoved) {
                QVERIFY2(is(embossed, x, y, red), qPrintable(QString("highlight at %1,%2").arg(x).arg(y)));
                ++highlight;
            } else {
                QVERIFY(!is(embossed, x, y, blue) && !is(embossed, x, y, red));
            }
        }
    // Without this, a highlight hidden fully beneath the shadow would pass unnoticed.
    QVERIFY(highlight > 10);

    // Enabling it again draws the labels plainly.
    bar.setEnabled(true);
    const QImage again = Render(bar);
    // Checks that no emboss colour is left over; the loop below then wants the same glyph pixels
    // as before, neither more nor fewer.
    QCOMPARE(CountColour(again, red, 50), 0);
    QCOMPARE(CountColour(again, blue, 50), 0);
    for (int y = 50; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x)
            QCOMPARE(is(again, x, y, green), is(plain, x, y, green));
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(TestExTrackBar)
#include "tst_extrackbar.moc"
