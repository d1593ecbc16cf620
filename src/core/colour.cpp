/*
 * Matches pixels against a reference colour, one at a time or through channel ranges worked out
 * once for many pixels, and reads what is typed into a channel field. KanalPasst and the
 * Farbfenster constructor state the same strict bounds in two forms, so a change to one must be
 * made in the other.
 */
#include "core/colour.h"

#include <algorithm>

namespace motra::core {

namespace {
bool KanalPasst(int p, int c, int t) { return c - t < p && p < c + t; }
}  // namespace

bool Farbtest(Farbe pixel, Farbe referenz, int toleranz) {
    return KanalPasst(pixel.rot, referenz.rot, toleranz) && KanalPasst(pixel.gruen, referenz.gruen, toleranz) &&
           KanalPasst(pixel.blau, referenz.blau, toleranz);
}

bool Farbtest(uint32_t pixelWert, Farbe referenz, int toleranz) {
    return Farbtest(FarbeAus(pixelWert), referenz, toleranz);
}

Farbfenster::Farbfenster(Farbe referenz, int toleranz) {
    // c - t < p < c + t is p in [c - t + 1, c + t - 1]; cut to the byte range.
    auto range = [&](int c, uint32_t& lo, uint32_t& span) {
        // Reference 250 with tolerance 10 gives 241 to 255 after the cut; tolerance 0 gives 251 to
        // 249, an empty range.
        const int a = std::max(0, c - toleranz + 1);
        const int b = std::min(255, c + toleranz - 1);
        if (a > b) {
            leer_ = true;
            lo = 0;
            span = 0;
            return;
        }
        lo = uint32_t(a);
        span = uint32_t(b - a);
    };
    range(referenz.rot, loR_, spanR_);
    range(referenz.gruen, loG_, spanG_);
    range(referenz.blau, loB_, spanB_);
    // Passt subtracts unsigned, so a channel minus 256 wraps to a huge number that exceeds the
    // span 0.
    if (leer_) {
        // No channel value can pass: make every comparison fail.
        loR_ = 256;
        spanR_ = 0;
    }
}

bool FarbfeldTasteErlaubt(char32_t key) { return (key >= U'0' && key <= U'9') || key == U'\b'; }

FarbfeldErgebnis FarbfeldLesen(const std::string& text) {
    if (text.empty()) return {true, 0};
    // Nine digits reach at most 999999999, so v cannot overflow an int below.
    if (text.size() > 9) return {false, 0};
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return {false, 0};
        v = v * 10 + (c - '0');
    }
    if (v > 255) return {false, 0};
    return {true, v};
}

std::optional<Farbe> Farbuebernahme(Farbe mittelpunktPixel, Farbe suchfarbe, int toleranz) {
    if (Farbtest(mittelpunktPixel, suchfarbe, toleranz)) return mittelpunktPixel;
    return std::nullopt;
}

}  // namespace motra::core
