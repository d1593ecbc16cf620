/*
 * Builds the header and row texts of the measurement table and the row numbers that go with them.
 * Times and rows count from the same start frame, so callers must pass one startFrame throughout.
 */
#include "core/measurement.h"

#include "core/numbertext.h"

namespace motra::core {

std::array<std::string, 3> HeaderTexts(double eichfaktor) {
    if (eichfaktor == kUngeeicht) {
        return {"Zeit /s", kKopfX1Pixel, kKopfY1Pixel};
    }
    return {"Zeit /s", kKopfX1Meter, kKopfY1Meter};
}

std::array<std::string, 3> CalibratedHeaderTexts() { return {"", kKopfX1Meter, kKopfY1Meter}; }

RowTexts AutoRowTexts(int p, int startFrame, int frameRate, int px, int py, double eichfaktor,
                      Point origin) {
    // Keeps the division below from dividing by zero.
    const int rate = frameRate < 1 ? 1 : frameRate;
    const double t = static_cast<double>(p - startFrame) / rate;
    const double x = static_cast<double>(px - origin.x) * eichfaktor;
    const double y = static_cast<double>(origin.y - py) * eichfaktor;
    return {ZahlText(t, 3), ZahlText(x, 5), ZahlText(y, 5)};
}

int RowForFrame(int p, int startFrame) {
    return p - startFrame + 1;
}

int RowCountForFrame(int p, int startFrame) {
    // One more than RowForFrame, as rows count from 0 with the header: start 10 and frame 12 give
    // row 3 and count 4.
    return p - startFrame + 2;
}

}  // namespace motra::core
