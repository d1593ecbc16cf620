// The chart layer: sorted series, axis refusals, automatic ranges, zoom and its undo,
// a click on a point.
#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include "platform/chart.h"

using motra::Chart;
using motra::ChartSeries;

namespace {

// Reads the series back by index, so the vector has the series' own order and one comparison
// checks values and sorting together.
std::vector<std::pair<double, double>> Punkte(const ChartSeries* s) {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < s->Count(); ++i) out.emplace_back(s->XValue(i), s->YValue(i));
    return out;
}

// Every test gets a fresh chart with two empty series. The order of the AddSeries calls matters:
// the crosses become graph 0 of the plot and the line graph 1, and later tests address them by
// these numbers.
struct ChartTest : ::testing::Test {
    Chart chart;
    ChartSeries* punkte = nullptr;
    ChartSeries* linie = nullptr;
    void SetUp() override {
        chart.resize(600, 400);
        chart.show();
        punkte = chart.AddSeries(ChartSeries::Kind::Points, ChartSeries::Marker::Cross, Qt::red);
        linie = chart.AddSeries(ChartSeries::Kind::Line, ChartSeries::Marker::None, Qt::red);
    }
};

}  // namespace

TEST_F(ChartTest, PointsStaySortedByXAndEqualXGoesAfter) {
    // The equal x values carry different y values (10 and 11, 30 and 31), so the comparison shows
    // that a later point goes behind an earlier one with the same x.
    punkte->Add(3, 30);
    punkte->Add(1, 10);
    punkte->Add(2, 20, QStringLiteral("b"), Qt::blue);
    punkte->Add(1, 11);
    punkte->Add(3, 31);
    EXPECT_EQ(Punkte(punkte), (std::vector<std::pair<double, double>>{{1, 10}, {1, 11}, {2, 20}, {3, 30}, {3, 31}}));
    // The point went in between x = 1 and x = 3 at index 1, and the later (1, 11) pushed it to
    // index 2. Its label and colour have to move with it.
    EXPECT_EQ(punkte->Label(2), QStringLiteral("b"));
    EXPECT_EQ(punkte->Colour(2), QColor(Qt::blue));
    punkte->Clear();
    EXPECT_EQ(punkte->Count(), 0);
}

TEST_F(ChartTest, AxisRefusesAMinimumAboveTheMaximum) {
    motra::ChartAxis& a = chart.LeftAxis();
    // With automatic ranges a repaint would take the limits from the series, so this must be off
    // for the limits set here to last.
    a.SetAutomatic(false);
    EXPECT_TRUE(a.SetMaximum(10));
    EXPECT_TRUE(a.SetMinimum(2));
    // Refused limits must leave the old ones in place: 11 lies above the maximum of 10 and 1 below
    // the minimum of 2, and the getters still give 2 and 10.
    EXPECT_FALSE(a.SetMinimum(11));
    EXPECT_FALSE(a.SetMaximum(1));
    EXPECT_EQ(a.Minimum(), 2);
    EXPECT_EQ(a.Maximum(), 10);
    chart.Repaint();
    EXPECT_DOUBLE_EQ(chart.Plot()->yAxis->range().lower, 2);
    EXPECT_DOUBLE_EQ(chart.Plot()->yAxis->range().upper, 10);
}

TEST_F(ChartTest, AutomaticRangeFollowsTheActiveSeriesAtRepaint) {
    punkte->Add(-1, 5);
    punkte->Add(4, -2);
    linie->Add(0, 50);
    chart.Repaint();
    // The range spans both series: x runs from -1 to 4 by the crosses alone, while the top of 50
    // comes from the line's single point.
    EXPECT_EQ(chart.BottomAxis().Minimum(), -1);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 4);
    EXPECT_EQ(chart.LeftAxis().Minimum(), -2);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 50);
    // A switched-off series keeps its points but no longer counts.
    linie->SetActive(false);
    EXPECT_EQ(linie->Count(), 1);
    chart.Repaint();
    // Without the line's 50 the highest value left is the 5 of the point (-1, 5).
    EXPECT_EQ(chart.LeftAxis().Maximum(), 5);
    EXPECT_FALSE(chart.Plot()->graph(1)->visible());
    // Without a repaint the range stays that of the last one.
    punkte->Add(10, 100);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 5);
}

TEST_F(ChartTest, UndoZoomRestoresTheAxesOfBefore) {
    // The left axis is fixed and the bottom one stays automatic, so the undo has to bring back
    // each axis's mode as well as its limits.
    chart.LeftAxis().SetAutomatic(false);
    ASSERT_TRUE(chart.LeftAxis().SetMaximum(10));
    ASSERT_TRUE(chart.LeftAxis().SetMinimum(0));
    punkte->Add(0, 0);
    punkte->Add(8, 8);
    chart.Repaint();
    chart.ZoomTo(1, 2, 3, 4);
    EXPECT_TRUE(chart.Zoomed());
    EXPECT_EQ(chart.BottomAxis().Minimum(), 1);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 4);
    chart.ZoomTo(1.5, 2.5, 2, 3);  // a second zoom: the undo still goes back to before the first
    chart.UndoZoom();
    EXPECT_FALSE(chart.Zoomed());
    EXPECT_FALSE(chart.LeftAxis().Automatic());
    EXPECT_EQ(chart.LeftAxis().Minimum(), 0);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 10);
    EXPECT_TRUE(chart.BottomAxis().Automatic());
    chart.UndoZoom();  // nothing to undo
    EXPECT_EQ(chart.LeftAxis().Maximum(), 10);
}

TEST_F(ChartTest, MouseDragZoomsAndDragBackUndoes) {
    for (int i = 0; i <= 10; ++i) punkte->Add(i, i);
    chart.Repaint();
    QWidget* plot = chart.Plot();
    // The drag runs from the upper left (2, 8) to the lower right (6, 3), the direction that
    // zooms.
    const QPoint a = chart.PixelOf(2, 8);
    const QPoint b = chart.PixelOf(6, 3);
    auto send = [plot](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        // Qt's buttons() gives the state after the event, hence no button on release. sendEvent
        // delivers at once, so the chart can be checked without running the event loop.
        QMouseEvent e(type, at, plot->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    send(QEvent::MouseButtonPress, a, Qt::LeftButton);
    send(QEvent::MouseMove, b, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, b, Qt::LeftButton);
    ASSERT_TRUE(chart.Zoomed());
    // PixelOf gives whole pixels, so the limits come back slightly off. With about 10 units across
    // at most 600 pixels, one pixel is worth about 0.02.
    EXPECT_NEAR(chart.BottomAxis().Minimum(), 2, 0.1);
    EXPECT_NEAR(chart.BottomAxis().Maximum(), 6, 0.1);
    EXPECT_NEAR(chart.LeftAxis().Minimum(), 3, 0.1);
    EXPECT_NEAR(chart.LeftAxis().Maximum(), 8, 0.1);
    // The second drag starts inside the zoomed view, x 2 to 6 and y 3 to 8, so its pixel is looked
    // up after the repaint.
    chart.Repaint();
    const QPoint c = chart.PixelOf(5, 5);
    send(QEvent::MouseButtonPress, c, Qt::LeftButton);
    // Left and up, against the direction of the zoom drag: this undoes the zoom instead of
    // narrowing it further.
    send(QEvent::MouseMove, c - QPoint(30, 30), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, c - QPoint(30, 30), Qt::LeftButton);
    EXPECT_FALSE(chart.Zoomed());
    EXPECT_TRUE(chart.BottomAxis().Automatic());
}

TEST_F(ChartTest, ClickOnAPointReportsItAndDoubleClickIsReported) {
    punkte->Add(1, 1);
    punkte->Add(2, 4);
    punkte->Add(3, 9);
    chart.Repaint();
    QSignalSpy clicks(&chart, &Chart::ClickSeries);
    QSignalSpy doubles(&chart, &Chart::DoubleClicked);
    QWidget* plot = chart.Plot();
    auto send = [plot](QEvent::Type type, QPoint at) {
        QMouseEvent e(type, at, plot->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    auto click = [&send](QPoint at) {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    };
    // Two pixels right and one up of the point still counts as a hit.
    click(chart.PixelOf(2, 4) + QPoint(2, -1));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<ChartSeries*>(), punkte);
    // The second argument is the point's index in the series: (2, 4) is the second point, so 1.
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 1);
    // Far from every point: nothing.
    const QPoint away = chart.PixelOf(2, 9);
    click(away);
    EXPECT_EQ(clicks.count(), 1);
    // A double click is reported even where no point lies.
    send(QEvent::MouseButtonDblClick, away);
    EXPECT_EQ(doubles.count(), 1);
    // The hint shows only while switched on.
    chart.SetHint(QStringLiteral("Abszisse: 2"));
    EXPECT_TRUE(plot->toolTip().isEmpty());
    // The text set while the hint was off is kept and appears without being set again.
    chart.SetShowHint(true);
    EXPECT_EQ(plot->toolTip(), QStringLiteral("Abszisse: 2"));
}

TEST_F(ChartTest, IncrementIsTheSmallestLabelStep) {
    chart.BottomAxis().SetAutomatic(false);
    ASSERT_TRUE(chart.BottomAxis().SetMaximum(10));
    ASSERT_TRUE(chart.BottomAxis().SetMinimum(0));
    chart.BottomAxis().SetIncrement(5);
    chart.Repaint();
    const QVector<double> ticks = chart.Plot()->xAxis->tickVector();
    ASSERT_GE(ticks.size(), 2);
    // An increment of 5 is a lower bound for the tick distance, not an exact step; the 1e-9 allows
    // for rounding in the tick positions.
    EXPECT_GE(ticks[1] - ticks[0], 5.0 - 1e-9);
    EXPECT_EQ(chart.BottomAxis().Increment(), 5);
}

TEST_F(ChartTest, LinesLieUnderTheMarkers) {
    // A red line through red crosses must not cover them: the line is drawn first.
    QCustomPlot* p = chart.Plot();
    ASSERT_EQ(p->graphCount(), 2);
    // QCustomPlot draws layers by ascending index, so the line (graph 1) needs a lower index than
    // the crosses (graph 0), yet a higher one than the grid, or the grid would run over it.
    EXPECT_LT(p->graph(1)->layer()->index(), p->graph(0)->layer()->index());
    EXPECT_GT(p->graph(1)->layer()->index(), p->layer(QStringLiteral("grid"))->index());
}
