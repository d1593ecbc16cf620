/*
 * Adds text labels, a selection band and its own tick rules to a QSlider. Tick style, side and
 * frequency are stored here, and ApplyTicks() translates them into the slider's settings. On each
 * paint QSlider draws first, then DrawSelection() and DrawLabels() go over it. Both take their
 * positions from where the current style puts the handle, so they line up with the thumb; the
 * layout rules themselves are in motra::core. Labels need the tsAuto style: switching them on
 * selects it, and a different style chosen later switches them off at the next paint.
 */
#include "workbench/extrackbar.h"

#include <QEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <climits>

using motra::core::LabelGeometry;
using motra::core::LabelPlace;
using motra::core::LabelSettings;

TExTrackBar::TExTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 10);
    setValue(0);
    setSingleStep(1);
    setPageStep(2);
    // With tracking on, the value changes while the thumb is being dragged, not only on release.
    setTracking(true);
    // The labels' interval starts as the page: one label per page.
    m_labelsInterval = pageStep();
    ApplyTicks();
    connect(this, &QAbstractSlider::valueChanged, this, &TExTrackBar::Change);
}

// Switching the labels off does not bring back the tick side and style that switching them on
// replaced.
void TExTrackBar::SetLabels(bool on) {
    if (on == m_labels) return;
    m_labels = on;
    if (on) {
        // The labels are written on the tick side, below (or right of) the bar,
        // and they follow the automatic ticks only.
        if (m_tickMarks == QSlider::TicksAbove) m_tickMarks = QSlider::TicksBelow;
        if (m_tickStyle != tsAuto) m_tickStyle = tsAuto;
        ApplyTicks();
    }
    update();
}

void TExTrackBar::SetLabelsFirstLast(bool on) {
    if (on == m_labelsFirstLast) return;
    m_labelsFirstLast = on;
    update();
}

void TExTrackBar::SetLabelsLeftTop(int pixels) {
    if (pixels == m_labelsLeftTop) return;
    m_labelsLeftTop = pixels;
    update();
}

void TExTrackBar::SetLabelsText(const QString& text) {
    if (text == m_labelsText) return;
    m_labelsText = text;
    update();
}

// Zero is refused and the old factor stays, because with foDiv the factor is a divisor.
void TExTrackBar::SetLabelsFactor(int factor) {
    if (factor == 0 || factor == m_labelsFactor) return;
    m_labelsFactor = factor;
    update();
}

void TExTrackBar::SetLabelsFactorOperation(TLabelsFactorOperation op) {
    if (op == m_labelsFactorOperation) return;
    m_labelsFactorOperation = op;
    update();
}

// Raised to 1 before the comparison, so a 0 given while the interval is already 1 causes no
// repaint.
void TExTrackBar::SetLabelsInterval(int interval) {
    if (interval < 1) interval = 1;
    if (interval == m_labelsInterval) return;
    m_labelsInterval = interval;
    update();
}

void TExTrackBar::SetSelEnable(bool on) {
    if (on == m_selEnable) return;
    // Two flags: m_selEnable is what was asked for, m_selShown what is painted. A change of
    // palette clears only the second.
    m_selEnable = on;
    m_selShown = on;  // takes effect at the next paint
}

// Kept without a check against the range; SelectionSpan() weighs start, end and range at each
// paint.
void TExTrackBar::SetSelStart(int v) {
    if (v == m_selStart) return;
    m_selStart = v;
    update();
}

void TExTrackBar::SetSelEnd(int v) {
    if (v == m_selEnd) return;
    m_selEnd = v;
    update();
}

void TExTrackBar::SetTickStyle(TTickStyle style) {
    if (style == m_tickStyle) return;
    m_tickStyle = style;
    ApplyTicks();
}

// NoTicks is refused because hiding the ticks is the job of tsNone. The side is remembered
// meanwhile and is back once another style is set.
void TExTrackBar::SetTickMarks(QSlider::TickPosition side) {
    if (side == QSlider::NoTicks || side == m_tickMarks) return;
    m_tickMarks = side;
    ApplyTicks();
}

void TExTrackBar::SetFrequency(int every) {
    if (every < 1) every = 1;
    if (every == m_frequency) return;
    m_frequency = every;
    ApplyTicks();
}

void TExTrackBar::SetOrientation(Qt::Orientation o) {
    setOrientation(o);
    // The slider puts Min at the bottom of a vertical bar; ours has it on top.
    setInvertedAppearance(o == Qt::Vertical);
    update();
}

// A new limit reaches sliderChange(), which renews the ticks where they depend on the range.
void TExTrackBar::SetMin(int v) { setMinimum(v); }
void TExTrackBar::SetMax(int v) { setMaximum(v); }

// Must run after each change of style, side or frequency. The side is set last; tsNone returns
// before that, or the ticks would come back.
void TExTrackBar::ApplyTicks() {
    switch (m_tickStyle) {
    case tsNone:
        setTickPosition(QSlider::NoTicks);
        return;
    case tsAuto:
        setTickInterval(m_frequency);
        break;
    case tsManual: {
        // Only the two ends: one interval spanning the whole range.
        const long long span = static_cast<long long>(maximum()) - minimum();
        // The range 0 to 10 gives an interval of 10, with ticks at 0 and 10 only. The difference
        // is taken in long long since it can exceed an int: -2000000000 to 2000000000 is capped at
        // INT_MAX. An empty range gives 1, because Qt reads 0 as "choose an interval yourself".
        setTickInterval(static_cast<int>(span < 1 ? 1 : (span > INT_MAX ? INT_MAX : span)));
        break;
    }
    }
    setTickPosition(m_tickMarks);
}

// Only tsManual derives its interval from the range, so the other styles need nothing here.
void TExTrackBar::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    if (change == SliderRangeChange && m_tickStyle == tsManual) ApplyTicks();
}

// Gathers settings and measurements in pixels for the layout functions in motra::core. Nothing is
// cached: style, font, size and value are read afresh on each call. Empty while the labels are
// off.
std::vector<LabelPlace> TExTrackBar::LabelPlaces() const {
    if (!m_labels) return {};

    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;

    LabelSettings s;
    s.min = minimum();
    s.max = maximum();
    s.interval = m_labelsInterval;
    s.firstLast = m_labelsFirstLast;
    s.leftTop = m_labelsLeftTop;
    s.factor = m_labelsFactor;
    s.divide = m_labelsFactorOperation == foDiv;
    s.text = m_labelsText.toStdString();

    // A tick stands where the thumb's centre is when the bar is at its value;
    // the style places the thumb, so take the same measure for the ticks.
    const int thumb = horizontal ? handle.width() : handle.height();
    const int available = style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &opt, this);
    const int min = s.min, max = s.max, frequency = m_frequency;
    const bool upsideDown = opt.upsideDown;
    // Where the handle would start at offset 0: its present place less the offset of the present
    // value. With the range 0 to 10, 100 pixels available, the value 5 and the handle at 57, the
    // origin is 57 - 50 = 7. For a thumb 10 wide, the value 3 then has its centre at 7 + 30 + 5 =
    // 42.
    const int origin = (horizontal ? handle.left() : handle.top()) -
                       QStyle::sliderPositionFromValue(min, max, opt.sliderPosition, available, upsideDown);

    LabelGeometry g;
    g.tickPos = [=](int n) {
        const auto v = motra::core::InteriorTickValue(min, max, frequency, n);
        if (!v) return -1;  // no such tick, as the track bar answered
        return origin + QStyle::sliderPositionFromValue(min, max, *v, available, upsideDown) + thumb / 2;
    };
    g.channelStart = horizontal ? groove.left() : groove.top();
    // One past the last groove pixel; QRect::right() would be one less.
    g.channelEnd = horizontal ? groove.left() + groove.width() : groove.top() + groove.height();
    g.thumbLength = thumb;
    g.controlLength = horizontal ? width() : height();
    const QFontMetrics fm(font());
    // The extent is measured along the bar: the text's width on a horizontal one, the font's
    // height on a vertical one whatever the text says.
    if (horizontal)
        g.textExtent = [fm](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); };
    else
        g.textExtent = [fm](const std::string&) { return fm.height(); };

    return horizontal ? motra::core::HorizontalLabelPlaces(s, g) : motra::core::VerticalLabelPlaces(s, g);
}

// The centre of the thumb if the bar stood at v, found with the same origin as in LabelPlaces(),
// so band ends and ticks of equal value meet.
int TExTrackBar::PixelOfValue(int v) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int thumb = horizontal ? handle.width() : handle.height();
    const int available = style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &opt, this);
    const int origin = (horizontal ? handle.left() : handle.top()) -
                       QStyle::sliderPositionFromValue(minimum(), maximum(), opt.sliderPosition, available,
                                                       opt.upsideDown);
    return origin + QStyle::sliderPositionFromValue(minimum(), maximum(), v, available, opt.upsideDown) + thumb / 2;
}

void TExTrackBar::DrawSelection(QPainter& p) {
    const auto span = motra::core::SelectionSpan(minimum(), maximum(), m_selStart, m_selEnd);
    if (!span) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    // On an upside-down slider the larger value has the smaller pixel, hence the min and max
    // below: a QRect needs its top left corner first.
    const int a = PixelOfValue(span->first);
    const int b = PixelOfValue(span->second);
    const QColor band = palette().color(QPalette::Highlight);
    p.save();
    if (orientation() == Qt::Horizontal) {
        const int mid = groove.center().y();
        // Both corners belong to the rectangle, so mid - 2 to mid + 1 makes a band four pixels
        // thick.
        p.fillRect(QRect(QPoint(std::min(a, b), mid - 2), QPoint(std::max(a, b), mid + 1)), band);
        // A mark at each end of the range, on the tick side.
        const int y = m_tickMarks == QSlider::TicksAbove ? groove.top() - 5 : groove.bottom() + 2;
        // Each mark is four pixels long and leaves one pixel free next to the groove: top - 5 to
        // top - 2 above it, bottom + 2 to bottom + 5 below.
        p.fillRect(QRect(a, y, 1, 4), palette().color(QPalette::WindowText));
        p.fillRect(QRect(b, y, 1, 4), palette().color(QPalette::WindowText));
    } else {
        const int mid = groove.center().x();
        p.fillRect(QRect(QPoint(mid - 2, std::min(a, b)), QPoint(mid + 1, std::max(a, b))), band);
        // Qt gives TicksLeft the same value as TicksAbove, so the one test serves the vertical bar
        // too.
        const int x = m_tickMarks == QSlider::TicksAbove ? groove.left() - 5 : groove.right() + 2;
        p.fillRect(QRect(x, a, 4, 1), palette().color(QPalette::WindowText));
        p.fillRect(QRect(x, b, 4, 1), palette().color(QPalette::WindowText));
    }
    p.restore();
}

void TExTrackBar::paintEvent(QPaintEvent* e) {
    QSlider::paintEvent(e);
    if (m_selShown) {
        // This painter ends with the block, before the one for the labels begins: a widget can
        // have only one active painter at a time.
        QPainter p(this);
        DrawSelection(p);
    }
    if (!m_labels) return;
    if (m_tickStyle != tsAuto) {
        // Labels belong to automatic ticks; with any other style they are
        // dropped quietly, without a further repaint.
        m_labels = false;
        return;
    }
    QPainter p(this);
    DrawLabels(p);
}

void TExTrackBar::DrawLabels(QPainter& p) {
    p.setFont(font());
    p.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm(font());
    const QPalette& pal = palette();
    const bool enabled = isEnabled();
    for (const LabelPlace& place : LabelPlaces()) {
        const QString t = QString::fromStdString(place.text);
        // Places are top-left corners; the painter writes on the baseline.
        const QPoint at(place.x, place.y + fm.ascent());
        if (enabled) {
            p.setPen(pal.color(foregroundRole()));
            p.drawText(at, t);
        } else {
            // A disabled label looks engraved: a light copy one pixel to the right and down, then
            // the dark text over it, so the order matters. The Active group is named because a
            // disabled widget's palette otherwise answers with its Disabled colours.
            p.setPen(pal.color(QPalette::Active, QPalette::Light));
            p.drawText(at + QPoint(1, 1), t);
            p.setPen(pal.color(QPalette::Active, QPalette::Dark));
            p.drawText(at, t);
        }
    }
}

void TExTrackBar::changeEvent(QEvent* e) {
    QSlider::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) update();
    // A change of colours made the old track bar's window anew, which dropped the
    // shown selection.
    if (e->type() == QEvent::PaletteChange && m_selShown) {
        // m_selEnable stays true, so SetSelEnable(true) alone returns early; the band comes back
        // after switching it off and on again.
        m_selShown = false;
        update();
    }
}

// Up and Page Up lower the value, where a plain QSlider raises it; this suits a vertical bar with
// its minimum on top. With the starting page of 2, Page Up takes 5 to 3. Keys not listed go to
// QSlider.
void TExTrackBar::keyPressEvent(QKeyEvent* e) {
    SliderAction action = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QSlider::keyPressEvent(e);
        return;
    }
    // triggerAction() keeps the value within the range, so a step at either end changes nothing.
    triggerAction(action);
    e->accept();
}
