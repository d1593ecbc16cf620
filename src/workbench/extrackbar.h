#pragma once
// The program's own position bar: a slider that can also write numbers along
// its tick marks (the labels) and that keeps a switch for a selection range.
//
// The main window's film position bar is one of these with the labels off, so
// in this program the bar looks like a plain slider with a tick at every frame;
// the labels are nevertheless a working option of the component.
//
// The bar follows the conventions of the track bar it stands in for rather than
// the slider's: Min is at the left (horizontal) or at the top (vertical; use
// SetOrientation), Up and PageUp move towards Min, Down and PageDown towards Max.
#include <QSlider>
#include <vector>

#include "core/tracklabels.h"

class TExTrackBar : public QSlider {
    Q_OBJECT
public:
    enum TLabelsFactorOperation { foMul, foDiv };
    Q_ENUM(TLabelsFactorOperation)
    enum TTickStyle { tsNone, tsAuto, tsManual };
    Q_ENUM(TTickStyle)

    Q_PROPERTY(bool Labels READ Labels WRITE SetLabels)
    Q_PROPERTY(bool LabelsFirstLast READ LabelsFirstLast WRITE SetLabelsFirstLast)
    Q_PROPERTY(int LabelsLeftTop READ LabelsLeftTop WRITE SetLabelsLeftTop)
    Q_PROPERTY(QString LabelsText READ LabelsText WRITE SetLabelsText)
    Q_PROPERTY(int LabelsFactor READ LabelsFactor WRITE SetLabelsFactor)
    Q_PROPERTY(TLabelsFactorOperation LabelsFactorOperation READ LabelsFactorOperation WRITE
                   SetLabelsFactorOperation)
    Q_PROPERTY(int LabelsInterval READ LabelsInterval WRITE SetLabelsInterval)
    Q_PROPERTY(bool SelEnable READ SelEnable WRITE SetSelEnable)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(int SelEnd READ SelEnd WRITE SetSelEnd)
    Q_PROPERTY(TTickStyle TickStyle READ TickStyle WRITE SetTickStyle)
    Q_PROPERTY(int Frequency READ Frequency WRITE SetFrequency)
    Q_PROPERTY(int Position READ Position WRITE SetPosition NOTIFY Change)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)

    // A horizontal bar from 0 to 10 at position 0, ticks below at every
    // position, a page of 2, labels on with the construction values below.
    explicit TExTrackBar(QWidget* parent = nullptr);

    // --- labels --------------------------------------------------------------
    // Each setter stores only a value that differs from the old one and then
    // repaints the bar.
    bool Labels() const { return m_labels; }
    // Switching the labels on moves ticks from above to below (the labels sit
    // on the tick side) and turns any tick style but tsAuto into tsAuto.
    void SetLabels(bool on);

    bool LabelsFirstLast() const { return m_labelsFirstLast; }  // also label Min and Max
    void SetLabelsFirstLast(bool on);

    // Offset of the label row from the top (horizontal) or of the label column
    // from the left (vertical), in pixels.
    int LabelsLeftTop() const { return m_labelsLeftTop; }
    void SetLabelsLeftTop(int pixels);

    QString LabelsText() const { return m_labelsText; }  // appended to every label
    void SetLabelsText(const QString& text);

    int LabelsFactor() const { return m_labelsFactor; }
    void SetLabelsFactor(int factor);  // 0 is ignored: the old factor stays

    TLabelsFactorOperation LabelsFactorOperation() const { return m_labelsFactorOperation; }
    void SetLabelsFactorOperation(TLabelsFactorOperation op);

    int LabelsInterval() const { return m_labelsInterval; }  // only multiples get a label
    void SetLabelsInterval(int interval);                   // below 1 stores 1

    // The selection range: SelStart .. SelEnd drawn as a band in the channel with a
    // mark at each end. The switch works like the track bar this stands in for: a
    // change of SelEnable sets (or clears) the bar's "selection shown" state at
    // once, without a repaint; the bar's window being made anew (a change of its
    // own, its parent's or the system's colours) clears that state whatever
    // SelEnable reads, and only switching SelEnable off and on shows it again.
    bool SelEnable() const { return m_selEnable; }
    void SetSelEnable(bool on);
    bool SelectionShown() const { return m_selShown; }
    int SelStart() const { return m_selStart; }
    void SetSelStart(int v);  // stores and repaints on a change
    int SelEnd() const { return m_selEnd; }
    void SetSelEnd(int v);

    // --- ticks ---------------------------------------------------------------
    // tsAuto: a tick at every Frequency-th position from Min; tsNone: no ticks;
    // tsManual: ticks at the two ends only (there are no hand-placed ticks here).
    TTickStyle TickStyle() const { return m_tickStyle; }
    void SetTickStyle(TTickStyle style);

    // The side the ticks are on (NoTicks is ignored: use tsNone for that).
    QSlider::TickPosition TickMarks() const { return m_tickMarks; }
    void SetTickMarks(QSlider::TickPosition side);

    int Frequency() const { return m_frequency; }
    void SetFrequency(int every);  // below 1 stores 1

    // Sets the orientation; a vertical bar has Min at the top.
    void SetOrientation(Qt::Orientation o);

    // --- position ------------------------------------------------------------
    // The position always lies within Min..Max; a value outside is replaced by
    // the nearer bound. Every change of the position, by the user or by the
    // program, raises Change; setting the position it already has raises nothing.
    int Position() const { return value(); }
    void SetPosition(int p) { setValue(p); }
    int Min() const { return minimum(); }
    void SetMin(int v);
    int Max() const { return maximum(); }
    void SetMax(int v);

    // Where the labels go at the bar's present size and settings, in drawing
    // order (the interior labels, then Min and Max). Empty while Labels is off.
    std::vector<motra::core::LabelPlace> LabelPlaces() const;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void sliderChange(SliderChange change) override;

private:
    void ApplyTicks();
    void DrawLabels(QPainter& p);
    void DrawSelection(QPainter& p);
    int PixelOfValue(int v) const;  // along the bar, where the thumb's centre is at v

    bool m_labels = true;
    bool m_labelsFirstLast = true;
    int m_labelsLeftTop = 30;
    QString m_labelsText;
    int m_labelsFactor = 1;
    TLabelsFactorOperation m_labelsFactorOperation = foMul;
    int m_labelsInterval = 2;
    bool m_selEnable = false;
    bool m_selShown = false;
    int m_selStart = 0;
    int m_selEnd = 0;
    TTickStyle m_tickStyle = tsAuto;
    QSlider::TickPosition m_tickMarks = QSlider::TicksBelow;
    int m_frequency = 1;
};
