#pragma once
// A two-dimensional chart with named point and line series, drawn by QCustomPlot.
//
// Promises:
// - Every series keeps its points sorted by ascending x; a point whose x equals that of
//   points already present goes after them, so a line series joins its points in order
//   of x.
// - Each axis is either automatic (its range follows the data of the active series at
//   the next Repaint) or fixed. A minimum above the maximum, or a maximum below the
//   minimum, is refused and changes nothing (the setter returns false).
// - Increment is the smallest step between two axis labels; 0 lets the chart choose.
// - Dragging a rectangle with the left button from its upper left towards its lower
//   right zooms into it; dragging towards the upper left, or UndoZoom, restores the
//   axes as they were before the first zoom. Dragging with the right button scrolls.
// - A click on a point of an active point series reports that point (ClickSeries); a
//   double click reports DoubleClicked. The hint (tooltip) shows while ShowHint is on.
// - Drawing is deferred to the event loop unless Repaint is called, so adding many
//   points costs no drawing per point.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/diagrams.h"

class QCustomPlot;
class QCPGraph;
class QCPAxis;
class QRubberBand;

namespace motra {

class Chart;

class ChartSeries {
public:
    enum class Kind { Points, Line };
    enum class Marker { None, Cross, Circle };

    void Clear();
    void Add(double x, double y, const QString& label = QString(), const QColor& colour = Qt::red);
    int Count() const { return static_cast<int>(points_.size()); }
    double XValue(int i) const;
    double YValue(int i) const;
    QString Label(int i) const;
    QColor Colour(int i) const;
    bool Active() const { return active_; }
    void SetActive(bool on);
    Kind SeriesKind() const { return kind_; }
    Marker SeriesMarker() const { return marker_; }

private:
    friend class Chart;
    struct Pt {
        double x, y;
        QString label;
        QColor colour;
    };
    ChartSeries(Chart* chart, Kind kind, Marker marker, const QColor& colour, int pointerSize);
    // The points in order of x. Add only appends; the order is restored here, once
    // for all points added since, so that a series filled with falling x costs
    // n log n rather than a move of every earlier point per point.
    const std::vector<Pt>& Points() const;
    Chart* chart_;
    Kind kind_;
    Marker marker_;
    QColor colour_;
    int pointerSize_;
    bool active_ = true;
    mutable std::vector<Pt> points_;
    mutable bool sorted_ = true;  // points_ is in order of x
    QCPGraph* graph_ = nullptr;
};

class ChartAxis {
public:
    bool Automatic() const { return scale_.automatisch; }
    void SetAutomatic(bool on);
    double Minimum() const { return scale_.minimum; }
    double Maximum() const { return scale_.maximum; }
    // Refused (false, nothing changes) when the pair would be inverted.
    [[nodiscard]] bool SetMinimum(double v);
    [[nodiscard]] bool SetMaximum(double v);
    double Increment() const { return scale_.increment; }
    void SetIncrement(double v);
    // Takes a whole scale at once (automatic flag, range, increment), unchecked.
    void SetScale(const core::Achsenskala& s);
    QString Title() const { return title_; }
    void SetTitle(const QString& t);
    const core::Achsenskala& Scale() const { return scale_; }

private:
    friend class Chart;
    explicit ChartAxis(Chart* chart) : chart_(chart) {}
    Chart* chart_;
    core::Achsenskala scale_;
    QString title_;
    QCPAxis* axis_ = nullptr;
};

class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    ChartSeries* AddSeries(ChartSeries::Kind kind, ChartSeries::Marker marker, const QColor& colour,
                           int pointerSize = 0);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    ChartSeries* Series(int i) const { return series_[static_cast<size_t>(i)].get(); }
    void ClearAll();  // every series of the chart

    ChartAxis& LeftAxis() { return left_; }
    ChartAxis& BottomAxis() { return bottom_; }
    const ChartAxis& LeftAxis() const { return left_; }
    const ChartAxis& BottomAxis() const { return bottom_; }

    // Draws now; automatic axes take the range of the active series' data.
    void Repaint();
    void UndoZoom();
    bool Zoomed() const { return zoomed_; }
    // Zooms into a rectangle of world coordinates, as a drag of the left button does.
    void ZoomTo(double x1, double y1, double x2, double y2);

    void SetHint(const QString& hint);
    QString Hint() const { return hint_; }
    void SetShowHint(bool on);
    bool ShowHint() const { return showHint_; }

    // Widget pixel of a world point, and the point of an active point series under a
    // widget pixel (series index and value index; -1 when none lies within 5 pixels).
    QPoint PixelOf(double x, double y) const;
    std::pair<int, int> PointAt(QPoint pixel) const;

    QCustomPlot* Plot() const { return plot_; }

signals:
    void ClickSeries(motra::ChartSeries* series, int valueIndex, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                     QPoint pos);
    void DoubleClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ChartSeries;
    friend class ChartAxis;
    void ScheduleDraw();
    void Draw();
    void ApplyAxis(ChartAxis& a, bool vertical);
    void SaveBeforeZoom();

    QCustomPlot* plot_;
    ChartAxis left_;
    ChartAxis bottom_;
    std::vector<std::unique_ptr<ChartSeries>> series_;
    bool drawPending_ = false;
    bool zoomed_ = false;
    core::Achsenskala leftBeforeZoom_;
    core::Achsenskala bottomBeforeZoom_;
    QString hint_;
    bool showHint_ = false;
    // Mouse gestures.
    QRubberBand* band_ = nullptr;
    QPoint pressPos_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    bool dragging_ = false;
};

}  // namespace motra
