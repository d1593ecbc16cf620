/*
 * Sizes and places the windows that show a film and converts between window and picture pixels; no
 * state is kept. Both directions of the conversion rest on one floor division, so a mark drawn for
 * a picture pixel and a click taken back agree as long as they use the same start and length.
 * RunPictureSize needs only the windows' corners, while RunControlsPlace needs their whole areas,
 * so the size must be known first.
 */
#include "core/filmrules.h"

#include <algorithm>
#include <cstdint>

namespace motra::core {

bool HasAviEnding(const std::string& fileName) {
    if (fileName.size() < 4) {
        return false;
    }
    const std::string ending = fileName.substr(fileName.size() - 4);
    return ending == ".avi" || ending == ".AVI" || ending == ".Avi";
}

AnalysedSize AnalysedPictureSize(int w, int h) {
    if (w == 720 && h == 576) {
        return {360, 288, "720x576, verringert auf 360/288", true};
    }
    return {w, h, "Abmessungen:" + std::to_string(w) + "/" + std::to_string(h)};
}

bool AnzeigeReduziert(int anzeigehoehe) { return anzeigehoehe > kReduzierteHoehe; }

Size VideoWindowSize(int videobreite, int videohoehe) {
    // Exactly 288 lines is not reduced, so a picture analysed at 360 x 288 keeps its 360 width.
    if (AnzeigeReduziert(videohoehe)) {
        return {kReduzierteBreite, kReduzierteHoehe};
    }
    return {videobreite, videohoehe};
}

namespace {

// a * b / c with the remainder dropped towards minus infinity; c > 0.
int MulDivFloor(int a, int b, int c) {
    // Multiplied in 64 bits, since the product of two ints can overflow before the division.
    const int64_t n = int64_t(a) * b;
    int64_t q = n / c;
    // C++ division drops towards zero, so a negative inexact quotient needs one less: -360 / 720
    // becomes -1, which keeps the pixel before the picture out of column 0.
    if (n % c != 0 && n < 0) --q;
    return int(q);
}

bool Overlap(const Bereich& a, const Bereich& b) {
    // Edges are half-open, so rectangles that only touch do not overlap.
    return a.Links < b.Rechts && b.Links < a.Rechts && a.Oben < b.Unten && b.Oben < a.Unten;
}

// Both windows of w x h at their corners lie inside the area.
bool BothInside(int w, int h, Point video, Point result, const Bereich& area) {
    for (const Point& p : {video, result})
        if (p.x < area.Links || p.y < area.Oben || p.x + w > area.Rechts || p.y + h > area.Unten) return false;
    return true;
}

}  // namespace

int PictureFromShown(int shown, int start, int length, int pictureLength) {
    if (length <= 0) return shown - start;
    return MulDivFloor(shown - start, pictureLength, length);
}

int ShownFromPicture(int picture, int start, int length, int pictureLength) {
    if (pictureLength <= 0) return start + picture;
    // The first window pixel s with PictureFromShown(s) >= picture: s - start is
    // picture * length / pictureLength rounded up.
    return start - MulDivFloor(-picture, length, pictureLength);
}

ShownPixels ShownSpan(int picture, int start, int length, int pictureLength) {
    const int first = ShownFromPicture(picture, start, length, pictureLength);
    // With 720 picture pixels in 384, pixels 2 and 3 both start at offset 2; pixel 2 would span
    // nothing, so its end is raised to 3.
    return {first, std::max(first + 1, ShownFromPicture(picture + 1, start, length, pictureLength))};
}

Point PictureFromShown(Point p, const Rechteck& shown, int pictureW, int pictureH) {
    return {PictureFromShown(p.x, shown.x, shown.w, pictureW), PictureFromShown(p.y, shown.y, shown.h, pictureH)};
}

Size FitSize(int w, int h, int maxW, int maxH) {
    if (w <= maxW && h <= maxH) return {w, h};
    // Einpassen returns an empty rectangle for a side of 0 or less, so the limits are raised to 1
    // first.
    const Rechteck r = Einpassen(std::max(1, maxW), std::max(1, maxH), w, h);
    return {r.w, r.h};
}

Size RunPictureSize(int w, int h, Point video, Point result, const Bereich& screen, int actionPanelTop) {
    Bereich room = screen;
    room.Unten -= kRunControlsStrip;
    if (BothInside(w, h, video, result, room)) return {w, h};
    Bereich small = room;
    // The action panel limits the height only if enough rows remain below the lower window's top,
    // and it never extends the room past the controls strip.
    if (actionPanelTop - std::max(video.y, result.y) >= kRunMinHeight)
        small.Unten = std::min(room.Unten, actionPanelTop);
    // Both windows share one size, so the corner furthest right and the one furthest down set the
    // limits.
    const int left = std::max(video.x, result.x);
    const int top = std::max(video.y, result.y);
    return FitSize(w, h, small.Rechts - left, small.Unten - top);
}

Point RunControlsPlace(const Bereich& controls, const Bereich& video, const Bereich& result, int left) {
    if (!Overlap(controls, video) && !Overlap(controls, result)) return {controls.Links, controls.Oben};
    return {left, std::max(video.Unten, result.Unten) + kRunControlsGap};
}

std::string FrameCounterText(int position, int length) {
    return std::to_string(position) + "/" + std::to_string(length);
}

std::string FileNameWithoutFolders(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    // A path ending in a separator gives an empty name.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string MainCaptionForFilm(const std::string& path) { return "MOTRA - " + FileNameWithoutFolders(path); }

}  // namespace motra::core
