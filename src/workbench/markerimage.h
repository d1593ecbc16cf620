#pragma once
#include <QLabel>
#include <QPoint>

// A small picture the user drags sideways with the mouse (the range markers).
// A press starts the drag at once; moves and the release are reported to the
// main window in panel coordinates of the control under the mouse.
class TMarkerImage : public QLabel {
    Q_OBJECT
public:
    explicit TMarkerImage(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }
    int Tag = 0;  // the frame this marker stands for

signals:
    void DragMoved(QPoint globalPos);
    void DragEnded();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool dragging_ = false;
};
