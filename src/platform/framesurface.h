#pragma once
// The picture of a display target as the film player drew it: the frame scaled
// to the display rectangle, on the window's background. Analyses read pixels from
// here, never from the screen, so a covered or moved window reads the same.
// Marks the program sets (crosses, found pixels) live in a separate layer that is
// shown on screen but never changes what a read returns.
#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>

namespace motra {

class FrameSurface {
public:
    // The value a read outside the picture returns: every bit set, which splits
    // into red, green and blue 255.
    static constexpr uint32_t kInvalid = 0xFFFFFFFFu;

    FrameSurface();

    // Size of the display target's client area; new area shows the background. A
    // surface with a fixed size keeps it.
    void Resize(const QSize& size);
    QSize Size() const { return picture_.size(); }
    // A display that shows its picture scaled keeps the surface at the picture's size,
    // whatever its own client area (an empty size lets it follow Resize() again).
    void SetFixedSize(const QSize& size);
    QSize FixedSize() const { return fixed_; }
    // Counts every change of the picture (not of the marks), so a display can tell
    // when its scaled copy is out of date.
    quint64 PictureVersion() const { return version_; }

    void SetBackground(QColor c);
    QColor Background() const { return background_; }

    // Draws a decoded frame scaled (nearest neighbour) into rect; the rest of the
    // surface shows the background. Clears the marks: a newly drawn frame covers them.
    void DrawFrame(const QImage& frame, const QRect& rect);
    // Forgets the frame: the surface shows only the background.
    void Clear();

    // Colour value of one pixel: red in the lowest byte, green next, blue third.
    uint32_t Pixel(int x, int y) const;
    // Sets a mark pixel (colour value as blue*65536 + green*256 + red); dropped outside.
    void SetPixel(int x, int y, uint32_t colour);
    void ClearMarks();

    // Copy of the rectangle (0, 0, w, h) of the picture as shown (frame with marks).
    QImage Copy(int w, int h) const;

    const QImage& Picture() const { return picture_; }  // frame and background, no marks
    const QImage& Marks() const { return marks_; }       // ARGB32, transparent where unmarked
    // The part of the marks layer that holds marks (empty with none), so a repaint
    // composes only that part over the picture.
    QRect MarksRect() const { return marksRect_; }

    // The analyses take the picture for the length of one operation (the "device
    // context"); whoever takes it gives it back.
    void Hold() { held_ = true; }
    void Release() { held_ = false; }
    bool Held() const { return held_; }

private:
    QImage picture_;
    QImage marks_;
    QColor background_;
    QRect frameRect_;      // where the last frame was drawn; empty with none
    bool marked_ = false;  // the marks layer holds anything
    QRect marksRect_;
    bool held_ = false;
    QSize fixed_;
    quint64 version_ = 0;

    void ResizeTo(const QSize& size);
};

// Draws src (32-bit) scaled into rect of dst, nearest neighbour: each pixel of rect
// shows the source pixel core::PictureFromShown names, so a click taken back the same
// way lands on the pixel it shows. The part of rect outside dst is left alone.
void DrawScaled(QImage& dst, const QRect& rect, const QImage& src);

// Colour value helpers: red lowest byte.
inline uint32_t ColourValue(int r, int g, int b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }
inline int RedOf(uint32_t c) { return int(c & 0xFF); }
inline int GreenOf(uint32_t c) { return int((c >> 8) & 0xFF); }
inline int BlueOf(uint32_t c) { return int((c >> 16) & 0xFF); }

}  // namespace motra
