#pragma once
// The colour searches of one frame: the full search over the search area, the disc
// around a predicted position, and the second search that refines a centre.
//
// Every search reads the frame through a Bildansicht (the frame as drawn, never the
// marks put on screen); a read outside the picture gives white (255, 255, 255).
// The searches report what they touch through two callbacks, so a window can paint
// its result picture without a second pass:
//   imGebiet(x, y)  a pixel that belongs to the searched disc (before it is read),
//   treffer(x, y)   a pixel that matched.
#include <algorithm>
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/colour.h"
#include "core/measurement.h"

namespace motra::core {

// The film analysis' two strategies (RadioGroup2): "Einfach" searches the whole
// search area of every frame; "Position vorherbest." only in the first two frames,
// then only a disc around the position extrapolated from the two previous frames.
enum class Suchstrategie { Einfach, Vorherbestimmt };

// The found indicator's captions, on green and on red.
inline constexpr const char* kErkannt = "erkannt";
inline constexpr const char* kNichtErkannt = "nicht erkannt";

// A frame in memory: 32-bit words with red in bits 16-23, green in 8-15, blue in 0-7.
struct Bildansicht {
    const uint32_t* pixels = nullptr;
    int stride = 0;  // words from one row to the next
    int breite = 0;
    int hoehe = 0;
    static constexpr uint32_t kWeiss = 0xFFFFFFFFu;
    uint32_t Argb(int x, int y) const {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe) return kWeiss;
        return pixels[size_t(y) * size_t(stride) + size_t(x)];
    }
    Farbe FarbeBei(int x, int y) const {
        const uint32_t v = Argb(x, y);
        return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
    }
};

// Bounding box of the matching pixels. It starts at minimum x = picture width,
// maximum x 0, minimum y = picture height, maximum y 0, so that with no match its
// middle is the picture's middle.
struct Begrenzung {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool gefunden = false;  // at least one pixel matched

    static Begrenzung Start(int videobreite, int videohoehe) { return {videobreite, 0, videohoehe, 0, false}; }
    void Erweitern(int x, int y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        gefunden = true;
    }
    // (min + max) div 2 for x and y, truncating toward zero.
    Point Mitte() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

struct KeinAufruf {
    void operator()(int, int) const {}
};

// Calls treffer(x) for every x in [xa, xb) whose pixel in row passes, left to
// right. Sixteen pixels are tested at a time where the processor allows it; the
// result is the same as testing each pixel with Farbfenster::Passt.
template <class Treffer>
void ZeileDurchsuchen(const uint32_t* row, int xa, int xb, const Farbfenster& farbe, Treffer&& treffer) {
    int x = xa;
#if defined(__SSE2__)
    const __m128i lo = _mm_set1_epi32(int(farbe.UntenWort()));
    const __m128i hi = _mm_set1_epi32(int(farbe.ObenWort()));
    const __m128i zero = _mm_setzero_si128();
    auto mask4 = [&](const uint32_t* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // A byte lies in [lo, hi] exactly when both saturated differences are 0.
        const __m128i out = _mm_or_si128(_mm_subs_epu8(v, hi), _mm_subs_epu8(lo, v));
        return unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(out, zero))));
    };
    for (; x + 16 <= xb; x += 16) {
        const unsigned m =
            mask4(row + x) | (mask4(row + x + 4) << 4) | (mask4(row + x + 8) << 8) | (mask4(row + x + 12) << 12);
        for (unsigned bits = m; bits; bits &= bits - 1) treffer(x + std::countr_zero(bits));
    }
#endif
    for (; x < xb; ++x)
        if (farbe.Passt(row[x])) treffer(x);
}

// Full search: every pixel of Links <= x < Rechts, Oben <= y < Unten (right and bottom
// edges excluded), row by row, each read once.
template <class Treffer = KeinAufruf>
Begrenzung Vollsuche(const Bildansicht& bild, const Bereich& gebiet, const Farbfenster& farbe, int videobreite,
                     int videohoehe, Treffer&& treffer = {}) {
    Begrenzung box = Begrenzung::Start(videobreite, videohoehe);
    if (farbe.Leer() || gebiet.Rechts <= gebiet.Links || gebiet.Unten <= gebiet.Oben) return box;
    const bool weissPasst = farbe.Passt(Bildansicht::kWeiss);
    // Columns that lie inside the picture; those outside read as white.
    const int xa = std::clamp(gebiet.Links, 0, std::max(0, bild.breite));
    const int xb = std::clamp(gebiet.Rechts, xa, std::max(xa, bild.breite));
    auto weisseSpalten = [&](int from, int to, int y) {
        for (int x = from; x < to; ++x) {
            treffer(x, y);
            box.Erweitern(x, y);
        }
    };
    for (int y = gebiet.Oben; y < gebiet.Unten; ++y) {
        if (y < 0 || y >= bild.hoehe) {
            if (weissPasst) weisseSpalten(gebiet.Links, gebiet.Rechts, y);
            continue;
        }
        if (weissPasst) weisseSpalten(gebiet.Links, std::min(xa, gebiet.Rechts), y);
        const uint32_t* row = bild.pixels + size_t(y) * size_t(bild.stride);
        int first = -1, last = -1;
        ZeileDurchsuchen(row, xa, xb, farbe, [&](int x) {
            treffer(x, y);
            if (first < 0) first = x;
            last = x;
        });
        if (first >= 0) {
            box.Erweitern(first, y);
            box.Erweitern(last, y);
        }
        if (weissPasst) weisseSpalten(std::max(xb, gebiet.Links), gebiet.Rechts, y);
    }
    return box;
}

// --- the disc of "Position vorherbest." and of the second search

// Linear prediction from the two previous centres: 2 x current - previous.
constexpr Point Vorhersage(Point mittelpunkt, Point vorher) {
    return {2 * mittelpunkt.x - vorher.x, 2 * mittelpunkt.y - vorher.y};
}

// The square around a disc, both bounds inclusive; empty when x0 > x1 or y0 > y1.
struct Fenster {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    bool Leer() const { return x0 > x1 || y0 > y1; }
};

// Square of the disc of radius r around c: lower bounds at least 1 (row and column 0
// never belong to a disc), upper bounds at most width - 1 and height - 1, then cut
// to the search area, whose right and bottom edges belong to the disc here.
Fenster ScheibenFenster(Point c, int r, int videobreite, int videohoehe, const Bereich& gebiet);

// r x r >= (x - c.x)^2 + (y - c.y)^2.
constexpr bool InScheibe(int x, int y, Point c, int r) {
    const long long dx = x - c.x, dy = y - c.y;
    return (long long)r * r >= dx * dx + dy * dy;
}

// The search of the predicted disc: only pixels inside the disc are read.
template <class ImGebiet = KeinAufruf, class Treffer = KeinAufruf>
Begrenzung Scheibensuche(const Bildansicht& bild, Point p, int r, const Bereich& gebiet, const Farbfenster& farbe,
                         int videobreite, int videohoehe, ImGebiet&& imGebiet = {}, Treffer&& treffer = {}) {
    Begrenzung box = Begrenzung::Start(videobreite, videohoehe);
    const Fenster f = ScheibenFenster(p, r, videobreite, videohoehe, gebiet);
    for (int y = f.y0; y <= f.y1; ++y) {
        for (int x = f.x0; x <= f.x1; ++x) {
            if (!InScheibe(x, y, p, r)) continue;
            imGebiet(x, y);
            if (farbe.Passt(bild.Argb(x, y))) {
                treffer(x, y);
                box.Erweitern(x, y);
            }
        }
    }
    return box;
}

// Result of the second search: each coordinate of the exact centre exists only when
// its pass found a match.
struct Zweitergebnis {
    bool xGefunden = false;
    int x = 0;
    bool yGefunden = false;
    int y = 0;
};

// Second search in the disc of radius objektgroesse div 2 around m. Row pass: the
// mean of the rows' midpoints ((min + max) div 2 of each matching row) gives x;
// column pass: the mean of the columns' midpoints gives y; each midpoint truncated
// before it enters the mean. Only the row pass reports its pixels.
template <class ImGebiet = KeinAufruf, class Treffer = KeinAufruf>
Zweitergebnis Zweitsuche(const Bildansicht& bild, Point m, int objektgroesse, const Bereich& gebiet,
                         const Farbfenster& farbe, int videobreite, int videohoehe, ImGebiet&& imGebiet = {},
                         Treffer&& treffer = {}) {
    Zweitergebnis out;
    const int h = objektgroesse / 2;
    const Fenster f = ScheibenFenster(m, h, videobreite, videohoehe, gebiet);
    long long summe = 0;
    int anzahl = 0;
    for (int y = f.y0; y <= f.y1; ++y) {
        int lo = videobreite, hi = 0;
        bool any = false;
        for (int x = f.x0; x <= f.x1; ++x) {
            if (!InScheibe(x, y, m, h)) continue;
            imGebiet(x, y);
            if (farbe.Passt(bild.Argb(x, y))) {
                treffer(x, y);
                any = true;
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        if (any) {
            summe += (lo + hi) / 2;
            ++anzahl;
        }
    }
    if (anzahl > 0) {
        out.xGefunden = true;
        out.x = int(summe / anzahl);
    }
    summe = 0;
    anzahl = 0;
    for (int x = f.x0; x <= f.x1; ++x) {
        int lo = videohoehe, hi = 0;
        bool any = false;
        for (int y = f.y0; y <= f.y1; ++y) {
            if (!InScheibe(x, y, m, h)) continue;
            if (farbe.Passt(bild.Argb(x, y))) {
                any = true;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
        if (any) {
            summe += (lo + hi) / 2;
            ++anzahl;
        }
    }
    if (anzahl > 0) {
        out.yGefunden = true;
        out.y = int(summe / anzahl);
    }
    return out;
}

// The exact centre a frame ends with: each coordinate the second search found
// replaces the one held from before (the held one is kept where a pass found nothing).
constexpr Point GenauerMittelpunkt(Point bisher, const Zweitergebnis& z) {
    return {z.xGefunden ? z.x : bisher.x, z.yGefunden ? z.y : bisher.y};
}

// The position the frame's row carries after the second search. When the disc held
// no match at all, the main search's centre is written instead of an exact centre
// left over from an earlier frame or run.
constexpr Point ZeilenpunktNachZweitsuche(Point genau, Point mittelpunkt, const Zweitergebnis& z) {
    return (z.xGefunden || z.yGefunden) ? genau : mittelpunkt;
}

}  // namespace motra::core
