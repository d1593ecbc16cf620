/*
 * Keeps a drawing in an image that paintEvent() copies out; after a resize, the next Canvas() call
 * fits the image to the control, keeping the old drawing at the top left and cutting off the
 * excess.
 */
#include "workbench/canvasimage.h"

#include <QPainter>

TCanvasImage::TCanvasImage(QWidget* parent, QSize size) : QWidget(parent) {
    resize(size);
    canvas_ = QImage(size, QImage::Format_ARGB32);
    canvas_.fill(Qt::transparent);
}

QImage& TCanvasImage::Canvas() {
    if (canvas_.size() != size()) {
        QImage bigger(size(), QImage::Format_ARGB32);
        bigger.fill(Qt::transparent);
        QPainter p(&bigger);
        p.drawImage(0, 0, canvas_);
        p.end();
        canvas_ = bigger;
    }
    return canvas_;
}

void TCanvasImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}
