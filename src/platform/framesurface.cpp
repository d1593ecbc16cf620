/*
 * Keeps two layers of equal size, the picture with its background and the marks over it.
 * DrawFrame() clears the marks, paints the background around the target rectangle and then shares,
 * copies or scales the frame into it; Pixel() reads the picture alone, while Copy() lays the marks
 * on top. frameRect_ and marksRect_ remember which part of each layer is in use, so that a new
 * background spares the frame and clearing touches only the marked rows. Resizing has to keep both
 * layers and both rectangles in step.
 */
#include "platform/framesurface.h"

#include "core/filmrules.h"
#include "core/framechecks.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

namespace motra {

FrameSurface::FrameSurface()
    : background_(core::kButtonFaceA.red, core::kButtonFaceA.green, core::kButtonFaceA.blue) {}

void FrameSurface::Resize(const QSize& size) {
    if (fixed_.isEmpty()) ResizeTo(size);
}

void FrameSurface::SetFixedSize(const QSize& size) {
    // Once the fixed size is lifted, the surface keeps its present size until the next Resize().
    fixed_ = size.isEmpty() ? QSize() : size;
    if (!fixed_.isEmpty()) ResizeTo(fixed_);
}

void FrameSurface::ResizeTo(const QSize& size) {
    const QSize s(std::max(0, size.width()), std::max(0, size.height()));
    if (s == picture_.size()) return;
    ++version_;
    QImage picture(s, QImage::Format_RGB32);
    picture.fill(background_);
    QImage marks(s, QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    if (!picture_.isNull() && !s.isEmpty()) {
        // What was drawn stays where it was; only new area shows the background.
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, picture_);
        p.end();
        QPainter m(&marks);
        m.setCompositionMode(QPainter::CompositionMode_Source);
        m.drawImage(0, 0, marks_);
    }
    picture_ = picture;
    marks_ = marks;
    // What a smaller size cuts off is gone: growing again shows background there, so the
    // rectangles shrink with the layers.
    frameRect_ = frameRect_.intersected(QRect(QPoint(0, 0), s));
    marksRect_ = marksRect_.intersected(QRect(QPoint(0, 0), s));
}

void FrameSurface::SetBackground(QColor c) {
    background_ = c;
    if (picture_.isNull()) return;
    ++version_;
    // Repaint the background around the frame, leaving the frame as drawn.
    QPainter p(&picture_);
    const QRect all(QPoint(0, 0), picture_.size());
    if (frameRect_.isEmpty()) {
        p.fillRect(all, c);
        return;
    }
    p.setClipRegion(QRegion(all).subtracted(QRegion(frameRect_)));
    p.fillRect(all, c);
}

void FrameSurface::DrawFrame(const QImage& frame, const QRect& rect) {
    ClearMarks();
    if (picture_.isNull()) return;
    ++version_;
    const QRect all(QPoint(0, 0), picture_.size());
    const QRect dst = rect.intersected(all);
    // A rectangle wholly outside the surface counts like a missing frame: only background remains
    // and no frame area is remembered.
    if (frame.isNull() || rect.width() <= 0 || rect.height() <= 0 || dst.isEmpty()) {
        picture_.fill(background_);
        frameRect_ = QRect();
        return;
    }
    if (dst != all) {
        QPainter p(&picture_);
        p.setClipRegion(QRegion(all).subtracted(QRegion(dst)));
        p.fillRect(all, background_);
    }
    const QImage src = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
                           ? frame
                           : frame.convertToFormat(QImage::Format_RGB32);
    const int fw = src.width(), fh = src.height();
    // QImage detaches on the first write, so later painting on the shared picture does not alter
    // the caller's frame.
    if (dst == all && rect == all && src.size() == all.size() && src.format() == QImage::Format_RGB32) {
        // The frame fills the surface one to one: share it instead of copying.
        picture_ = src;
        frameRect_ = dst;
        return;
    }
    // Nearest neighbour: every pixel drawn is one of the frame's own colours, so a
    // colour picked on a reduced picture exists in the full one.
    if (rect.width() == fw && rect.height() == fh) {
        for (int y = dst.top(); y <= dst.bottom(); ++y) {
            const auto* s = reinterpret_cast<const uint32_t*>(src.constScanLine(y - rect.top()));
            auto* d = reinterpret_cast<uint32_t*>(picture_.scanLine(y));
            // With rect starting at x = -10, dst starts at 0 and the copy begins at source column
            // 10.
            std::memcpy(d + dst.left(), s + (dst.left() - rect.left()), size_t(dst.width()) * 4);
        }
    } else {
        DrawScaled(picture_, rect, src);
    }
    frameRect_ = dst;
}

void DrawScaled(QImage& dst, const QRect& rect, const QImage& src) {
    const QRect area = rect.intersected(QRect(QPoint(0, 0), dst.size()));
    if (area.isEmpty() || src.isNull()) return;
    const int fw = src.width(), fh = src.height();
    // The source column depends on x alone, so it is worked out once and reused for each row.
    std::vector<int> xs(size_t(area.width()));
    for (int x = area.left(); x <= area.right(); ++x)
        xs[size_t(x - area.left())] = core::PictureFromShown(x, rect.left(), rect.width(), fw);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int sy = core::PictureFromShown(y, rect.top(), rect.height(), fh);
        const auto* s = reinterpret_cast<const uint32_t*>(src.constScanLine(sy));
        auto* d = reinterpret_cast<uint32_t*>(dst.scanLine(y)) + area.left();
        for (size_t i = 0; i < xs.size(); ++i) d[i] = s[xs[i]] | 0xFF000000u;
    }
}

void FrameSurface::Clear() {
    ++version_;
    ClearMarks();
    picture_.fill(background_);
    frameRect_ = QRect();
}

// A pixel inside has a zero top byte, so white reads 0x00FFFFFF and stays distinct from kInvalid.
uint32_t FrameSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return kInvalid;
    const QRgb c = reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x];
    return ColourValue(qRed(c), qGreen(c), qBlue(c));
}

void FrameSurface::SetPixel(int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= marks_.width() || y >= marks_.height()) return;
    // Alpha 255 keeps a black mark apart from an unmarked pixel, whose four bytes are zero.
    reinterpret_cast<QRgb*>(marks_.scanLine(y))[x] = qRgba(RedOf(colour), GreenOf(colour), BlueOf(colour), 255);
    marked_ = true;
    // Marks at (2, 3) and (10, 5) give a rectangle 9 wide and 3 high, starting at (2, 3).
    marksRect_ = marksRect_.united(QRect(x, y, 1, 1));
}

void FrameSurface::ClearMarks() {
    if (!marked_) return;
    // Only the marked part needs clearing (transparent is all bits zero).
    const QRect r = marksRect_.intersected(QRect(QPoint(0, 0), marks_.size()));
    // A resize may have cut off every mark; the rectangle is then empty and the loop does not run.
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memset(reinterpret_cast<uint32_t*>(marks_.scanLine(y)) + r.left(), 0, size_t(r.width()) * 4);
    marked_ = false;
    marksRect_ = QRect();
}

QImage FrameSurface::Copy(int w, int h) const {
    QImage out(std::max(0, w), std::max(0, h), QImage::Format_RGB32);
    if (out.isNull()) return out;
    // Area beyond the picture stays white rather than taking the background colour.
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture_);
    if (marked_) p.drawImage(0, 0, marks_);
    return out;
}

}  // namespace motra
