// The picture the analyses read: what they read is the frame as the player drew
// it, never the marks drawn over it, and nothing outside it.
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/framesurface.h"
#include "platform/videodisplay.h"

using motra::ColourValue;
using motra::FrameSurface;

namespace {

// As a colour value this is 216 * 65536 + 233 * 256 + 236 = 14215660. The tests expect it wherever
// no frame covers the surface.
const uint32_t kButtonFace = ColourValue(236, 233, 216);

// The seed fixes the picture, so a failure repeats. Neighbouring pixels are random and practically
// always differ, so a read that is off by one column or row shows up as a wrong colour.
QImage NoiseFrame(int w, int h, uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    std::mt19937 gen(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Format_RGB32 expects 0xFF in the top byte. The low 24 bits of each draw become red,
        // green and blue.
        for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | (gen() & 0xFFFFFFu);
    }
    return img;
}

// QRgb holds red in its high colour byte, a colour value in its lowest: qRgb(1, 2, 3) is
// 0xFF010203 and becomes 0x030201. Alpha is dropped.
uint32_t ValueOf(QRgb c) { return ColourValue(qRed(c), qGreen(c), qBlue(c)); }

TEST(FrameSurface, BeforeAnyFrameShowsTheButtonFace) {
    FrameSurface s;
    EXPECT_EQ(s.Background(), QColor(236, 233, 216));
    s.Resize(QSize(384, 288));
    EXPECT_EQ(s.Size(), QSize(384, 288));
    for (QPoint p : {QPoint(0, 0), QPoint(10, 10), QPoint(383, 287)}) EXPECT_EQ(s.Pixel(p.x(), p.y()), kButtonFace);
    // A new background must show at once where nothing was drawn, without another resize or frame.
    s.SetBackground(QColor(212, 208, 200));
    EXPECT_EQ(s.Pixel(10, 10), ColourValue(212, 208, 200));
}

TEST(FrameSurface, OutsideReadsAllBitsAndWritesAreDropped) {
    FrameSurface s;
    s.Resize(QSize(100, 80));
    s.DrawFrame(NoiseFrame(100, 80, 1), QRect(0, 0, 100, 80));
    // The first four points lie one step past each edge: columns run 0 to 99 and rows 0 to 79.
    for (QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(100, 0), QPoint(0, 80), QPoint(5000, -5000)}) {
        const uint32_t v = s.Pixel(p.x(), p.y());
        EXPECT_EQ(v, FrameSurface::kInvalid);
        EXPECT_EQ(motra::RedOf(v), 255);
        EXPECT_EQ(motra::GreenOf(v), 255);
        EXPECT_EQ(motra::BlueOf(v), 255);
        s.SetPixel(p.x(), p.y(), ColourValue(1, 2, 3));  // must not crash or wrap
    }
    // A surface that was never resized has no inside, so even (0, 0) counts as outside.
    FrameSurface empty;
    EXPECT_EQ(empty.Pixel(0, 0), FrameSurface::kInvalid);
}

TEST(FrameSurface, MarksShowInCopiesButNeverInReads) {
    FrameSurface s;
    s.Resize(QSize(64, 48));
    const QImage frame = NoiseFrame(64, 48, 2);
    s.DrawFrame(frame, QRect(0, 0, 64, 48));
    const uint32_t before = s.Pixel(20, 30);
    EXPECT_EQ(before, ValueOf(frame.pixel(20, 30)));
    // Colour value: blue * 65536 + green * 256 + red.
    s.SetPixel(20, 30, 255);  // pure red
    // The mark is kept apart from the frame: Pixel still gives the frame's colour, while Copy
    // below gives the red mark.
    EXPECT_EQ(s.Pixel(20, 30), before);
    const QImage shown = s.Copy(64, 48);
    EXPECT_EQ(shown.pixel(20, 30), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(21, 30), frame.pixel(21, 30));
    // A copy wider than the surface is white beyond it.
    const QImage wide = s.Copy(80, 60);
    EXPECT_EQ(wide.pixel(70, 10), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(10, 55), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(20, 30), qRgb(255, 0, 0));
    // Drawing a frame covers the marks.
    s.DrawFrame(frame, QRect(0, 0, 64, 48));
    EXPECT_EQ(s.Copy(64, 48).pixel(20, 30), frame.pixel(20, 30));
    // Alpha 0 means the mark itself was wiped, not merely hidden under the new frame.
    EXPECT_EQ(qAlpha(s.Marks().pixel(20, 30)), 0);
}

TEST(FrameSurface, HalfSizeKeepsExactSourceColours) {
    FrameSurface s;
    s.Resize(QSize(360, 288));
    const QImage frame = NoiseFrame(720, 576, 3);
    s.DrawFrame(frame, QRect(0, 0, 360, 288));
    std::set<QRgb> source;
    for (int y = 0; y < 576; ++y)
        for (int x = 0; x < 720; ++x) source.insert(frame.pixel(x, y));
    // Failures are counted, not asserted one by one, because 360 x 288 gives 103680 pixels. A
    // foreign colour would come from blending; an off-grid one comes from the wrong source pixel.
    int foreign = 0, offGrid = 0;
    for (int y = 0; y < 288; ++y)
        for (int x = 0; x < 360; ++x) {
            const uint32_t v = s.Pixel(x, y);
            const QRgb c = qRgb(motra::RedOf(v), motra::GreenOf(v), motra::BlueOf(v));
            foreign += source.count(c) == 0;
            // Halving takes the even source pixels: surface (100, 50) must equal frame (200, 100).
            offGrid += c != frame.pixel(2 * x, 2 * y);
        }
    EXPECT_EQ(foreign, 0);
    EXPECT_EQ(offGrid, 0);
}

TEST(FrameSurface, ScaledIntoARectangleOnTheBackground) {
    FrameSurface s;
    s.Resize(QSize(384, 288));
    const QImage frame = NoiseFrame(640, 480, 4);
    // 640 x 480 into the video window's 384 x 288: every pixel one of the frame's.
    s.DrawFrame(frame, QRect(0, 0, 384, 288));
    for (int y = 0; y < 288; y += 7)
        for (int x = 0; x < 384; x += 5)
            ASSERT_EQ(s.Pixel(x, y), ValueOf(frame.pixel(x * 640 / 384, y * 480 / 288)));
    // A smaller rectangle: the rest is background again.
    s.DrawFrame(frame, QRect(0, 0, 320, 240));
    EXPECT_EQ(s.Pixel(0, 0), ValueOf(frame.pixel(0, 0)));
    EXPECT_EQ(s.Pixel(319, 239), ValueOf(frame.pixel(638, 478)));
    // The larger drawing before had covered this column, so DrawFrame must also clear what lies
    // outside its rectangle.
    EXPECT_EQ(s.Pixel(320, 10), kButtonFace);
    EXPECT_EQ(s.Pixel(10, 240), kButtonFace);
    // A rectangle reaching past the surface is cut at its edge.
    s.DrawFrame(frame, QRect(0, 0, 640, 480));
    // Cutting must not change the scale: the rectangle has the frame's own size, so surface and
    // frame coordinates agree.
    EXPECT_EQ(s.Pixel(383, 287), ValueOf(frame.pixel(383, 287)));
    s.Clear();
    EXPECT_EQ(s.Pixel(100, 100), kButtonFace);
}

TEST(FrameSurface, ResizeKeepsWhatWasDrawn) {
    FrameSurface s;
    s.Resize(QSize(50, 40));
    const QImage frame = NoiseFrame(50, 40, 5);
    s.DrawFrame(frame, QRect(0, 0, 50, 40));
    s.SetPixel(3, 3, ColourValue(0, 0, 255));
    s.Resize(QSize(80, 60));
    // The old content stays at the top left, marks included, and the added area is background.
    EXPECT_EQ(s.Pixel(49, 39), ValueOf(frame.pixel(49, 39)));
    EXPECT_EQ(s.Pixel(60, 50), kButtonFace);
    EXPECT_EQ(s.Copy(80, 60).pixel(3, 3), qRgb(0, 0, 255));
    s.Resize(QSize(20, 10));
    EXPECT_EQ(s.Pixel(19, 9), ValueOf(frame.pixel(19, 9)));
    EXPECT_EQ(s.Pixel(20, 9), FrameSurface::kInvalid);
}

TEST(FrameSurface, HoldAndRelease) {
    FrameSurface s;
    EXPECT_FALSE(s.Held());
    s.Hold();
    EXPECT_TRUE(s.Held());
    s.Release();
    EXPECT_FALSE(s.Held());
}

TEST(VideoDisplay, SurfaceFollowsTheClientAreaAndPaintsOnePixelEach) {
    motra::VideoDisplay d;
    d.resize(120, 90);
    // Qt holds back the resize event of a hidden widget until it is shown, so the surface size is
    // checked only after this.
    d.show();
    EXPECT_EQ(d.Surface().Size(), QSize(120, 90));
    const QImage frame = NoiseFrame(120, 90, 6);
    d.Surface().DrawFrame(frame, QRect(0, 0, 120, 90));
    d.Surface().SetPixel(5, 6, ColourValue(0, 255, 0));
    const QImage shot = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(120, 90));
    EXPECT_EQ(shot.pixel(60, 45), frame.pixel(60, 45));
    EXPECT_EQ(shot.pixel(119, 89), frame.pixel(119, 89));
    // The window shows the mark, unlike a read through Pixel.
    EXPECT_EQ(shot.pixel(5, 6), qRgb(0, 255, 0));
    d.resize(200, 100);
    EXPECT_EQ(d.Surface().Size(), QSize(200, 100));
    // Column 150 lies beyond the former width of 120, so no frame has reached it.
    EXPECT_EQ(d.Surface().Pixel(150, 50), kButtonFace);
}

}  // namespace
