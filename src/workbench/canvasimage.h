#pragma once
// A picture control with a canvas of its own: the program draws into Canvas() and
// the control shows it one to one. A fresh control shows nothing (its parent's
// background) until something is drawn.
#include <QImage>
#include <QWidget>

class TCanvasImage : public QWidget {
    Q_OBJECT
public:
    TCanvasImage(QWidget* parent, QSize size);
    QImage& Canvas();             // sized to the control; transparent until drawn
    void Changed() { update(); }  // show what was drawn

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage canvas_;
};
