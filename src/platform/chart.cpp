/*
 * Keeps points, axis scales and zoom state of its own and copies them into a QCustomPlot at each
 * draw. Changes to series and axes only ask for a draw; a zero-delay timer gathers them, and Draw
 * then hands over the sorted points, sets the axis ranges and replots. PixelOf and PointAt carry
 * out a pending draw first, since the plot's ranges lag behind until then. An event filter on the
 * plot turns mouse input into zooming, scrolling and click signals.
 */
#include "platform/chart.h"

#include <qcustomplot.h>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace motra {

namespace {

// Automatic tick steps, but never below the axis' increment.
class MinStepTicker : public QCPAxisTicker {
public:
    double minStep = 0.0;

protected:
    // With an automatic step of 0.2 and minStep 0.5 the labels stand 0.5 apart; a minStep of 0
    // leaves the automatic step as it is.
    double getTickStep(const QCPRange& range) override { return std::max(QCPAxisTicker::getTickStep(range), minStep); }
};

// In pixels, horizontal plus vertical distance: a move of 2 right and 2 down is a drag, one of 3
// right is still a click.
constexpr int kDragThreshold = 4;
constexpr int kHitRadius = 5;

}  // namespace

// ---------------------------------------------------------------- series

ChartSeries::ChartSeries(Chart* chart, Kind kind, Marker marker, const QColor& colour, int pointerSize)
    : chart_(chart), kind_(kind), marker_(marker), colour_(colour), pointerSize_(pointerSize) {}

void ChartSeries::Clear() {
    points_.clear();
    sorted_ = true;
    chart_->ScheduleDraw();
}

void ChartSeries::Add(double x, double y, const QString& label, const QColor& colour) {
    // Comparing with the last point is enough: after x = 1, 3 a point at 2 clears the flag, and it
    // stays cleared until the next sort. An equal x is already in its place.
    if (!points_.empty() && x < points_.back().x) sorted_ = false;
    points_.push_back(Pt{x, y, label, colour});
    chart_->ScheduleDraw();
}

// Sorts on demand inside a const method, hence the mutable members. A later Add or Clear can
// invalidate the returned reference, and sorting can change the index of a point.
const std::vector<ChartSeries::Pt>& ChartSeries::Points() const {
    if (!sorted_) {
        // Stable: points of equal x keep the order they were added in.
        std::stable_sort(points_.begin(), points_.end(), [](const Pt& a, const Pt& b) { return a.x < b.x; });
        sorted_ = true;
    }
    return points_;
}

// The index counts in order of x, not in the order of adding. One out of range, negative ones
// included, makes at() throw std::out_of_range.
double ChartSeries::XValue(int i) const { return Points().at(static_cast<size_t>(i)).x; }
double ChartSeries::YValue(int i) const { return Points().at(static_cast<size_t>(i)).y; }
QString ChartSeries::Label(int i) const { return Points().at(static_cast<size_t>(i)).label; }
QColor ChartSeries::Colour(int i) const { return Points().at(static_cast<size_t>(i)).colour; }

void ChartSeries::SetActive(bool on) {
    active_ = on;
    chart_->ScheduleDraw();
}

// ---------------------------------------------------------------- axes

void ChartAxis::SetAutomatic(bool on) {
    scale_.automatisch = on;
    chart_->ScheduleDraw();
}

bool ChartAxis::SetMinimum(double v) {
    if (!scale_.SetzeMinimum(v)) return false;
    chart_->ScheduleDraw();
    return true;
}

bool ChartAxis::SetMaximum(double v) {
    if (!scale_.SetzeMaximum(v)) return false;
    chart_->ScheduleDraw();
    return true;
}

void ChartAxis::SetIncrement(double v) {
    scale_.increment = v;
    chart_->ScheduleDraw();
}

void ChartAxis::SetScale(const core::Achsenskala& s) {
    scale_ = s;
    chart_->ScheduleDraw();
}

void ChartAxis::SetTitle(const QString& t) {
    title_ = t;
    // The plot's axis is attached in the constructor of Chart; until then only title_ holds the
    // text, and ApplyAxis passes it on at the next draw.
    if (axis_) axis_->setLabel(t);
    chart_->ScheduleDraw();
}

// ---------------------------------------------------------------- chart

Chart::Chart(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this)), left_(this), bottom_(this) {
    plot_->setGeometry(rect());
    plot_->legend->setVisible(false);
    plot_->xAxis2->setVisible(false);
    plot_->yAxis2->setVisible(false);
    plot_->setNoAntialiasingOnDrag(true);
    // Thick lines through thousands of points: segment by segment is many times faster.
    plot_->setPlottingHint(QCP::phFastPolylines, true);
    left_.axis_ = plot_->yAxis;
    bottom_.axis_ = plot_->xAxis;
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setBold(true);
    titleFont.setPixelSize(13);
    QFont tickFont(QStringLiteral("Arial"));
    tickFont.setPixelSize(12);
    for (QCPAxis* a : {plot_->xAxis, plot_->yAxis}) {
        a->setLabelFont(titleFont);
        a->setLabelColor(Qt::black);
        a->setTickLabelFont(tickFont);
        // Each axis needs its own ticker because the increments can differ. ApplyAxis casts the
        // ticker back to MinStepTicker without a check, so no other type may be set here.
        a->setTicker(QSharedPointer<QCPAxisTicker>(new MinStepTicker));
        a->grid()->setPen(QPen(QColor(210, 210, 210), 0, Qt::DotLine));
        a->grid()->setZeroLinePen(QPen(QColor(150, 150, 150), 0));
    }
    // Lines lie under the markers, so a joining or trend line never hides a point.
    plot_->addLayer(QStringLiteral("linien"), plot_->layer(QStringLiteral("main")), QCustomPlot::limBelow);
    // The filter sees the plot's events first; those it answers with true never reach
    // QCustomPlot's own mouse handling.
    plot_->installEventFilter(this);
    band_ = new QRubberBand(QRubberBand::Rectangle, plot_);
}

Chart::~Chart() = default;

ChartSeries* Chart::AddSeries(ChartSeries::Kind kind, ChartSeries::Marker marker, const QColor& colour,
                              int pointerSize) {
    // The constructor is private and open to Chart as a friend, which std::make_unique is not.
    // Holding the series by pointer keeps the returned address valid when the vector grows.
    series_.push_back(std::unique_ptr<ChartSeries>(new ChartSeries(this, kind, marker, colour, pointerSize)));
    ChartSeries* s = series_.back().get();
    s->graph_ = plot_->addGraph(plot_->xAxis, plot_->yAxis);
    QPen pen(colour);
    pen.setWidth(kind == ChartSeries::Kind::Line ? 2 : 1);
    s->graph_->setPen(pen);
    s->graph_->setLineStyle(kind == ChartSeries::Kind::Line ? QCPGraph::lsLine : QCPGraph::lsNone);
    // Markers large enough to read on a projector: a cross of 9 pixels, a disc of
    // 2 * pointer size + 1.
    switch (marker) {
        case ChartSeries::Marker::Cross:
            s->graph_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, QPen(colour, 1.5), Qt::NoBrush, 9));
            break;
        case ChartSeries::Marker::Circle:
            // A pointer size of 3 gives a disc of 7 pixels; 0 counts as 1 and gives 3.
            s->graph_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour.darker(130), 1),
                                                       QBrush(colour), 2 * std::max(pointerSize, 1) + 1));
            break;
        case ChartSeries::Marker::None: break;
    }
    if (kind == ChartSeries::Kind::Line) s->graph_->setLayer(QStringLiteral("linien"));
    ScheduleDraw();
    return s;
}

// Empties the series but keeps them and their graphs, so pointers from AddSeries stay valid.
void Chart::ClearAll() {
    for (auto& s : series_) {
        s->points_.clear();
        s->sorted_ = true;
    }
    ScheduleDraw();
}

// Many changes in one pass of the event loop lead to a single draw. If Draw has run in the
// meantime, the flag is down and the timer does nothing; with this as context, the timer is
// dropped when the chart is destroyed.
void Chart::ScheduleDraw() {
    if (drawPending_) return;
    drawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (drawPending_) Draw();
    });
}

// For an automatic axis the range found is written back into the scale, so Minimum and Maximum
// report the data's own limits, without the margin added for display.
void Chart::ApplyAxis(ChartAxis& a, bool vertical) {
    core::Achsenskala& s = a.scale_;
    if (s.automatisch) {
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        for (const auto& ser : series_) {
            if (!ser->active_) continue;
            for (const auto& p : ser->Points()) {
                const double v = vertical ? p.y : p.x;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        // Without any active point lo stays above hi, and the axis keeps its last range.
        if (lo <= hi) {
            s.minimum = lo;
            s.maximum = hi;
        }
    }
    double lo = s.minimum;
    double hi = s.maximum;
    if (s.automatisch) {
        // A margin keeps the outermost markers whole.
        const double pad = (hi - lo) * 0.04;
        lo -= pad;
        hi += pad;
    }
    // A range of no width, such as a single point gives, is widened: 5 becomes 4.5 to 5.5, and 0
    // becomes -1 to 1.
    if (!(hi > lo)) {
        const double pad = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    a.axis_->setRange(lo, hi);
    static_cast<MinStepTicker*>(a.axis_->ticker().data())->minStep = s.increment;
    a.axis_->setLabel(a.title_);
}

void Chart::Draw() {
    // Lowered first, so a timer still waiting finds nothing to do.
    drawPending_ = false;
    for (auto& s : series_) {
        QVector<double> keys;
        QVector<double> values;
        const auto& points = s->Points();
        keys.reserve(static_cast<int>(points.size()));
        values.reserve(static_cast<int>(points.size()));
        for (const auto& p : points) {
            keys.push_back(p.x);
            values.push_back(p.y);
        }
        // The true tells QCustomPlot that the keys are already sorted, which Points() ensures.
        // Hidden series get their data too.
        s->graph_->setData(keys, values, true);
        s->graph_->setVisible(s->active_);
    }
    // The ranges must be set before replot, which draws with them.
    ApplyAxis(left_, true);
    ApplyAxis(bottom_, false);
    plot_->replot();
}

void Chart::Repaint() { Draw(); }

// Only the first zoom or scroll stores the scales. Later ones keep that copy, so UndoZoom goes
// back over all of them in one step.
void Chart::SaveBeforeZoom() {
    if (zoomed_) return;
    leftBeforeZoom_ = left_.scale_;
    bottomBeforeZoom_ = bottom_.scale_;
    zoomed_ = true;
}

void Chart::ZoomTo(double x1, double y1, double x2, double y2) {
    // A pending draw may still have to update automatic ranges; it runs first so that the saved
    // scales are current.
    if (drawPending_) Draw();
    SaveBeforeZoom();
    bottom_.scale_.automatisch = false;
    bottom_.scale_.minimum = std::min(x1, x2);
    bottom_.scale_.maximum = std::max(x1, x2);
    left_.scale_.automatisch = false;
    left_.scale_.minimum = std::min(y1, y2);
    left_.scale_.maximum = std::max(y1, y2);
    ScheduleDraw();
}

// Restores whole scales, the automatic flag and increment included, so an axis that was automatic
// follows its data again.
void Chart::UndoZoom() {
    if (!zoomed_) return;
    zoomed_ = false;
    left_.scale_ = leftBeforeZoom_;
    bottom_.scale_ = bottomBeforeZoom_;
    ScheduleDraw();
}

// The text is kept while hints are off and appears once SetShowHint turns them on.
void Chart::SetHint(const QString& hint) {
    hint_ = hint;
    plot_->setToolTip(showHint_ ? hint_ : QString());
}

void Chart::SetShowHint(bool on) {
    showHint_ = on;
    plot_->setToolTip(showHint_ ? hint_ : QString());
}

QPoint Chart::PixelOf(double x, double y) const {
    // The plot converts with the ranges of its last draw, so pending changes must be drawn before
    // asking it.
    if (drawPending_) const_cast<Chart*>(this)->Draw();
    return QPoint(qRound(plot_->xAxis->coordToPixel(x)), qRound(plot_->yAxis->coordToPixel(y)));
}

std::pair<int, int> Chart::PointAt(QPoint pixel) const {
    if (drawPending_) const_cast<Chart*>(this)->Draw();
    int bestSeries = -1;
    int bestIndex = -1;
    // The limit is compared with the rank, not the bare distance: a point of a point series counts
    // below 5.5 pixels, one of a line series below 5.25.
    double best = kHitRadius + 0.5;
    for (size_t si = 0; si < series_.size(); ++si) {
        const ChartSeries& s = *series_[si];
        if (!s.active_) continue;
        const auto& points = s.Points();
        for (size_t i = 0; i < points.size(); ++i) {
            const double px = plot_->xAxis->coordToPixel(points[i].x);
            const double py = plot_->yAxis->coordToPixel(points[i].y);
            const double d = std::hypot(px - pixel.x(), py - pixel.y());
            // Point series win over a line through the same place.
            const double rank = s.kind_ == ChartSeries::Kind::Points ? d : d + 0.25;
            // A marker 2.2 pixels away beats a line's point at 2.0, which ranks 2.25. On equal
            // rank the earlier series and the lower index stay.
            if (rank < best) {
                best = rank;
                bestSeries = static_cast<int>(si);
                bestIndex = static_cast<int>(i);
            }
        }
    }
    return {bestSeries, bestIndex};
}

void Chart::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The plot is not in a layout, so its size has to follow the widget by hand.
    plot_->setGeometry(rect());
    ScheduleDraw();
}

// A gesture lives in pressButton_, pressPos_ and dragging_: the press sets them, moves may turn it
// into a drag, and the release decides between zoom, undo and click.
bool Chart::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            pressPos_ = m->position().toPoint();
            pressButton_ = m->button();
            dragging_ = false;
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            // Without a pressed button the move goes on to the plot.
            if (pressButton_ == Qt::NoButton) return false;
            const QPoint pos = m->position().toPoint();
            // Once set, the flag holds until the release, so a drag that returns to its start does
            // not end as a click.
            if (!dragging_ && (pos - pressPos_).manhattanLength() >= kDragThreshold) dragging_ = true;
            if (!dragging_) return true;
            if (pressButton_ == Qt::LeftButton) {
                // QRubberBand needs a positive size, and the drag may run up or to the left.
                band_->setGeometry(QRect(pressPos_, pos).normalized());
                band_->show();
            } else if (pressButton_ == Qt::RightButton) {
                // Scrolling moves both axes by the dragged distance.
                if (drawPending_) Draw();
                SaveBeforeZoom();
                // Dragging from coordinate 3 to 5 gives dx = -2, and a range of 0 to 10 becomes -2
                // to 8, so the content follows the mouse.
                const double dx = plot_->xAxis->pixelToCoord(pressPos_.x()) - plot_->xAxis->pixelToCoord(pos.x());
                const double dy = plot_->yAxis->pixelToCoord(pressPos_.y()) - plot_->yAxis->pixelToCoord(pos.y());
                const QCPRange xr = plot_->xAxis->range();
                const QCPRange yr = plot_->yAxis->range();
                // Starts from the range shown, margin included, so an automatic axis does not jump
                // when it becomes fixed here.
                bottom_.scale_ = {false, xr.lower + dx, xr.upper + dx, bottom_.scale_.increment};
                left_.scale_ = {false, yr.lower + dy, yr.upper + dy, left_.scale_.increment};
                // The next move then adds only its own distance. Drawing at once gives that move
                // the new ranges to convert with.
                pressPos_ = pos;
                Draw();
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            // Releasing a button other than the one that began the gesture leaves the gesture
            // running.
            if (m->button() != pressButton_) return true;
            const QPoint pos = m->position().toPoint();
            const Qt::MouseButton button = pressButton_;
            pressButton_ = Qt::NoButton;
            band_->hide();
            if (dragging_) {
                dragging_ = false;
                if (button == Qt::LeftButton) {
                    // Both directions must grow by at least a pixel; a purely horizontal or
                    // vertical drag also undoes the zoom.
                    if (pos.x() > pressPos_.x() && pos.y() > pressPos_.y()) {
                        ZoomTo(plot_->xAxis->pixelToCoord(pressPos_.x()), plot_->yAxis->pixelToCoord(pressPos_.y()),
                               plot_->xAxis->pixelToCoord(pos.x()), plot_->yAxis->pixelToCoord(pos.y()));
                    } else {
                        UndoZoom();
                    }
                }
                return true;
            }
            // The click counts at the place of release. The value index sent is the one in order
            // of x, as XValue and Label take it.
            const auto [si, vi] = PointAt(pos);
            if (si >= 0) emit ClickSeries(Series(si), vi, button, m->modifiers(), pos);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The release that follows a double click then matches no pressed button and reports
            // no further point.
            pressButton_ = Qt::NoButton;
            emit DoubleClicked();
            return true;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace motra
