/*
 * Paints a FrameSurface into the widget, either pixel for pixel from the top left corner or
 * centred, scaled down where needed, with background around it. PictureRect() decides the place;
 * painting and PictureAt() both go by it, so a window point leads to the picture pixel seen there.
 * The scaled picture is kept in shown_ between paints, while the marks are drawn over it anew each
 * time.
 */
#include "platform/videodisplay.h"

#include <QPainter>
#include <QResizeEvent>

#include "core/filmrules.h"

namespace motra {

VideoDisplay::VideoDisplay(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole client area, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.Resize(size());
}

void VideoDisplay::SetPictureSize(const QSize& size) {
    surface_.SetFixedSize(size);
    surface_.Resize(this->size());
    update();
}

// Three cases: without a fixed size the surface stands at (0, 0); a picture that fits is centred
// unscaled, so 320 x 240 in a widget of 400 x 300 stands at (40, 30); a larger one gets its place
// from Einpassen().
QRect VideoDisplay::PictureRect() const {
    if (surface_.FixedSize().isEmpty()) return QRect(QPoint(0, 0), surface_.Size());
    const QSize pic = surface_.Size();
    if (pic.width() <= width() && pic.height() <= height())
        return QRect(QPoint((width() - pic.width()) / 2, (height() - pic.height()) / 2), pic);
    const core::Rechteck r = core::Einpassen(width(), height(), pic.width(), pic.height());
    return QRect(r.x, r.y, r.w, r.h);
}

QPoint VideoDisplay::PictureAt(QPoint p) const {
    const QRect r = PictureRect();
    const core::Point b = core::PictureFromShown(core::Point{p.x(), p.y()}, {r.x(), r.y(), r.width(), r.height()},
                                                 surface_.Size().width(), surface_.Size().height());
    return QPoint(b.x, b.y);
}

void VideoDisplay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    const QRect shown = PictureRect();
    // Window and picture coordinates are the same here, so the exposed rectangle serves as source
    // and target alike, and only that part is copied.
    if (!Scaled() && shown.topLeft() == QPoint(0, 0)) {
        p.drawImage(r.topLeft(), surface_.Picture(), r);
        const QRect marked = r.intersected(surface_.MarksRect());
        if (!marked.isEmpty()) p.drawImage(marked.topLeft(), surface_.Marks(), marked);
        return;
    }
    // Around the picture: the background.
    p.setClipRegion(QRegion(r).subtracted(QRegion(shown)));
    // The widget is declared opaque, so Qt does not clear it and the border must be filled here.
    // The clip keeps the fill off the picture.
    p.fillRect(r, surface_.Background());
    p.setClipping(false);
    // The size is compared as well, because resizing the widget changes the scale without a new
    // picture version.
    if (shownVersion_ != surface_.PictureVersion() || shown_.size() != shown.size()) {
        shown_ = QImage(shown.size(), QImage::Format_RGB32);
        DrawScaled(shown_, QRect(QPoint(0, 0), shown.size()), surface_.Picture());
        shownVersion_ = surface_.PictureVersion();
    }
    p.drawImage(shown.topLeft(), shown_);
    // Each mark covers the window pixels that show its picture pixel, at least one,
    // so a cross a pixel wide never falls between two shown pixels.
    const QRect marks = surface_.MarksRect();
    const QSize pic = surface_.Size();
    for (int y = marks.top(); y <= marks.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(surface_.Marks().constScanLine(y));
        const core::ShownPixels ys = core::ShownSpan(y, shown.y(), shown.height(), pic.height());
        for (int x = marks.left(); x <= marks.right(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            const core::ShownPixels xs = core::ShownSpan(x, shown.x(), shown.width(), pic.width());
            // The end of a span is one past its last pixel: first 5 and end 6 make a width of 1.
            // fromRgb() ignores the alpha, so a mark that is not fully transparent is painted
            // solid.
            p.fillRect(QRect(xs.first, ys.first, xs.end - xs.first, ys.end - ys.first), QColor::fromRgb(line[x]));
        }
    }
}

void VideoDisplay::resizeEvent(QResizeEvent* event) {
    surface_.Resize(event->size());
    QWidget::resizeEvent(event);
}

}  // namespace motra
