#pragma once
#include <QLabel>
#include <QPoint>

// A small picture the user drags sideways with the mouse (the range markers).
// A press starts the drag at once; moves are reported to the main window with the
// mouse's screen position. The drag ends, and DragEnded is reported once, when a
// mouse button is released anywhere in the program, when the mouse moves with no
// button held (a release that never reached the program), or when the marker's
// window is blocked by a dialog or loses the activation (the grab is gone).
class TMarkerImage : public QLabel {
    Q_OBJECT
public:
    explicit TMarkerImage(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }
    // The frame this marker stands for (its Tag): the start frame S of the start
    // marker, the end frame E of the end marker.
    int Bild = 0;
    bool Dragging() const { return dragging_; }

signals:
    void DragMoved(QPoint globalPos);
    void DragEnded();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndDrag();
    bool dragging_ = false;
};
