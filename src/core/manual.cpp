/*
 * Fits the film into the overlay and turns clicks on it into table texts. Einpassen gives the
 * shown rectangle, Bildpunkt takes an overlay point to a pixel within it, and ManuelleZeile and
 * Zeigerkoordinaten scale such a pixel relative to the origin. The step functions return the next
 * position or nothing and leave the seeking to the caller.
 */
#include "core/manual.h"

#include "core/numbertext.h"

namespace motra::core {

Rechteck Einpassen(int clientW, int clientH, int filmW, int filmH) {
    if (clientW <= 0 || clientH <= 0) return {0, 0, 0, 0};
    if (filmW <= 0 || filmH <= 0) return {0, 0, clientW, clientH};
    // Compare clientW / clientH with filmW / filmH without rounding.
    const long long cw = clientW, ch = clientH, fw = filmW, fh = filmH;
    int w = clientW;
    int h = clientH;
    // Cross-multiplied to stay exact: for 720 x 576 in 800 x 600, 460800 exceeds 432000, so the
    // height decides and the width becomes 750, centred at x = 25.
    if (cw * fh <= ch * fw) {
        h = static_cast<int>((fh * cw * 2 + fw) / (fw * 2));  // width decides, height rounded
    } else {
        w = static_cast<int>((fw * ch * 2 + fh) / (fh * 2));
    }
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    // Rounding must not push a side past the client area, or the centring offset could turn
    // negative.
    if (w > clientW) w = clientW;
    if (h > clientH) h = clientH;
    return {(clientW - w) / 2, (clientH - h) / 2, w, h};
}

std::optional<Point> Bildpunkt(const Rechteck& bild, int X, int Y) {
    const int x = X - bild.x;
    const int y = Y - bild.y;
    if (x < 0 || y < 0 || x >= bild.w || y >= bild.h) return std::nullopt;
    return Point{x, y};
}

RowTexts ManuelleZeile(int p, int startFrame, int frameRate, int X, int Y, double eichfaktor,
                       Point origin) {
    const int rate = frameRate < 1 ? 1 : frameRate;
    const double t = static_cast<double>(p - startFrame) / rate;
    const double x = static_cast<double>(X - origin.x) * eichfaktor;
    // Screen rows count downwards, so the sign is turned; with origin.y = 100, row 99 gives 0 and
    // row 100 gives -1 times the factor.
    const double y = static_cast<double>(origin.y - Y - 1) * eichfaktor;
    return {FormatFixed(t, 3), FormatFixed(x, 5), FormatFixed(y, 5)};
}

Zeigertexte Zeigerkoordinaten(int X, int Y, double eichfaktor, Point origin) {
    const std::string einheit = eichfaktor == kUngeeicht ? "Pixel" : "m";
    const double x = static_cast<double>(X - origin.x) * eichfaktor;
    const double y = static_cast<double>(origin.y - Y - 1) * eichfaktor;
    return {"x: " + ZahlText(x, 5) + " " + einheit, "y: " + ZahlText(y, 5) + " " + einheit};
}

std::optional<int> BildVor(int p, int endFrame, int filmLength) {
    // A negative position is refused too, not moved up to frame 0.
    if (p >= endFrame || p >= filmLength || p < 0) return std::nullopt;
    return p + 1;
}

std::optional<int> BildZurueck(int p, int startFrame) {
    if (p <= startFrame || p <= 0) return std::nullopt;
    return p - 1;
}

bool BildUebersprungen(const std::vector<std::string>& xZellen) {
    for (const std::string& x : xZellen)
        if (x.empty()) return true;
    return false;
}

}  // namespace motra::core
