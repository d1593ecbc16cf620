#include "platform/videodisplay.h"

#include <QPainter>
#include <QResizeEvent>

namespace motra {

VideoDisplay::VideoDisplay(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole client area, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.Resize(size());
}

void VideoDisplay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), surface_.Picture(), r);
    const QRect marked = r.intersected(surface_.MarksRect());
    if (!marked.isEmpty()) p.drawImage(marked.topLeft(), surface_.Marks(), marked);
}

void VideoDisplay::resizeEvent(QResizeEvent* event) {
    surface_.Resize(event->size());
    QWidget::resizeEvent(event);
}

}  // namespace motra
