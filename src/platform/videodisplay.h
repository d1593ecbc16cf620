#pragma once
// A widget the film player draws into: it owns the FrameSurface and paints it
// (picture, then marks). By default the surface follows the widget, one window pixel
// per picture pixel. Given a picture size, the surface keeps that size and the widget
// shows it at one scale for both axes, centred, never enlarged; then every mark stays
// visible (at least one window pixel each) and PictureAt() takes a window point back
// to the picture pixel shown there.
#include <QWidget>
#include "platform/framesurface.h"

namespace motra {

class VideoDisplay : public QWidget {
    Q_OBJECT
public:
    explicit VideoDisplay(QWidget* parent = nullptr);
    FrameSurface& Surface() { return surface_; }
    const FrameSurface& Surface() const { return surface_; }
    // Repaint after the surface changed (the player and SetPixel callers use it).
    void SurfaceChanged() { update(); }

    // The picture's size (an empty size: the surface follows the widget).
    void SetPictureSize(const QSize& size);
    // Where the picture stands in the widget.
    QRect PictureRect() const;
    // The picture is shown other than one window pixel per picture pixel.
    bool Scaled() const { return PictureRect().size() != surface_.Size(); }
    // The picture pixel under the window point p; outside the picture on the border
    // around it.
    QPoint PictureAt(QPoint p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    FrameSurface surface_;
    QImage shown_;  // the picture at its shown size
    quint64 shownVersion_ = ~quint64(0);
};

}  // namespace motra
