/*
 * Turns a press on the label into a drag that reports screen positions until it ends. During the
 * drag the object also filters the whole application's events, so the handlers and the filter can
 * both notice the same end; dragging_ lets only the first of them report it.
 */
#include "workbench/markerimage.h"

#include <QApplication>
#include <QMouseEvent>

void TMarkerImage::mousePressEvent(QMouseEvent* e) {
    if (!dragging_) {
        dragging_ = true;
        // While the drag lasts, every release and every loss of the grab anywhere in
        // the program ends it.
        qApp->installEventFilter(this);
    }
    emit DragMoved(e->globalPosition().toPoint());
}

void TMarkerImage::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    if (e->buttons() == Qt::NoButton) {
        EndDrag();  // the release went elsewhere
        return;
    }
    emit DragMoved(e->globalPosition().toPoint());
}

void TMarkerImage::mouseReleaseEvent(QMouseEvent*) {
    if (dragging_) EndDrag();
}

void TMarkerImage::hideEvent(QHideEvent* e) {
    if (dragging_) EndDrag();
    QLabel::hideEvent(e);
}

bool TMarkerImage::eventFilter(QObject* watched, QEvent* event) {
    if (!dragging_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::UngrabMouse: EndDrag(); break;
        case QEvent::MouseMove:
            // Moves over the marker itself are left to mouseMoveEvent, which makes the same button
            // test.
            if (watched != this && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) EndDrag();
            break;
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
            if (watched == window()) EndDrag();
            break;
        default: break;
    }
    return false;
}

void TMarkerImage::EndDrag() {
    if (!dragging_) return;
    // Cleared before the signal goes out, so a hide or release that follows from DragEnded finds
    // no drag left to end.
    dragging_ = false;
    qApp->removeEventFilter(this);
    emit DragEnded();
}
