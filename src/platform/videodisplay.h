#pragma once
// A widget the film player draws into: it owns the FrameSurface and paints it
// (picture, then marks) one window pixel per picture pixel.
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

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    FrameSurface surface_;
};

}  // namespace motra
