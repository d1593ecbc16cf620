#include "workbench/markerimage.h"

#include <QMouseEvent>

void TMarkerImage::mousePressEvent(QMouseEvent* e) {
    dragging_ = true;
    emit DragMoved(e->globalPosition().toPoint());
}

void TMarkerImage::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) emit DragMoved(e->globalPosition().toPoint());
}

void TMarkerImage::mouseReleaseEvent(QMouseEvent*) {
    if (!dragging_) return;
    dragging_ = false;
    emit DragEnded();
}
