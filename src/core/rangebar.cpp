/*
 * Converts between frame numbers and pixels, judges how far a marker may be dragged, and keeps
 * frame rates within their limits. ScaledPixels goes from frames to pixels and FrameFromMarker
 * goes back, with each marker's base added or taken off. All functions work from their arguments
 * alone and share no state.
 */
#include "core/rangebar.h"

#include <algorithm>
#include <cmath>

namespace motra::core {

namespace {

// Trunc(n * W / L): whole product, floating division, fraction dropped.
int ScaledPixels(long long n, int W, int L) {
    if (L < 1) {
        return 0;
    }
    // The product is formed in long long, so long films do not overflow int. Frame 100 with W 198
    // and L 250 gives 79.2, cut to 79.
    return static_cast<int>(std::trunc(static_cast<double>(n * W) / L));
}

int FrameFromMarker(int left, int base, int W, int L) {
    // A W of 0 would make the scale 0 and the quotient infinite or not a number, which must not be
    // cast to int.
    if (L < 1 || W == 0) {
        return 0;
    }
    const double scale = static_cast<double>(W) / L;
    const double f = (left - base) / scale;
    const double whole = std::trunc(f);
    int frame = static_cast<int>(whole);
    // Undoes the truncation of ScaledPixels: 79 pixels at 198 / 250 give 99.7, raised to 100. Left
    // of the base the fraction is negative, so nothing is added.
    if (f - whole > 0.5) {
        ++frame;
    }
    return frame;
}

}  // namespace

int StartMarkerLeftForFrame(int S, int W, int L) { return kStartMarkerBase + ScaledPixels(S, W, L); }

int RangeBarLeftForFrame(int S, int W, int L) { return kRangeBarBase + ScaledPixels(S, W, L); }

int RangeBarWidth(int S, int E, int W, int L) { return ScaledPixels(static_cast<long long>(E) - S, W, L); }

int EndMarkerLeftForFrame(int E, int W, int L) { return kEndMarkerBase + ScaledPixels(E, W, L); }

// The 3 is kRangeBarBase - kStartMarkerBase, and the 5 below is kRangeBarBase - kEndMarkerBase; a
// changed base needs these changed too.
int StartMarkerLeftAfterDrop(int rangeBarLeft) { return rangeBarLeft - 3; }

int EndMarkerLeftAfterDrop(int rangeBarLeft, int rangeBarWidth) { return rangeBarLeft + rangeBarWidth - 5; }

int FrameFromStartMarker(int left, int W, int L) { return FrameFromMarker(left, kStartMarkerBase, W, L); }

int FrameFromEndMarker(int left, int W, int L) { return FrameFromMarker(left, kEndMarkerBase, W, L); }

DragVerdict StartMarkerCandidate(int candidate, int E, int W, int L) {
    if (candidate < kStartMarkerBase) {
        return DragVerdict::ClampLow;
    }
    if (candidate > kStartMarkerBase + ScaledPixels(static_cast<long long>(E) - 1, W, L)) {
        return DragVerdict::Ignore;
    }
    return DragVerdict::Accept;
}

int StartMarkerMin() { return kStartMarkerBase; }

DragVerdict EndMarkerCandidate(int candidate, int startMarkerLeft, int W, int L, bool upperBoundFirst) {
    // When the film has more frames than W, one frame is 0 pixels and the bound is the start
    // marker's own edge.
    const int lower = startMarkerLeft + ScaledPixels(1, W, L);
    const int upper = EndMarkerMax(W);
    // The order matters only where the bounds cross. With W 198, L 2 and the start marker at 136,
    // lower is 235 and upper 233, so 234 is clamped here but ignored in the other order.
    if (upperBoundFirst) {
        if (candidate > upper) {
            return DragVerdict::ClampHigh;
        }
        if (candidate < lower) {
            return DragVerdict::Ignore;
        }
    } else {
        if (candidate < lower) {
            return DragVerdict::Ignore;
        }
        if (candidate > upper) {
            return DragVerdict::ClampHigh;
        }
    }
    return DragVerdict::Accept;
}

int EndMarkerMax(int W) { return W + kEndMarkerBase; }

int SteppedFrameRate(int value, int delta) {
    const long long v = static_cast<long long>(value) + delta;
    return static_cast<int>(std::clamp<long long>(v, kFrameRateMin, kFrameRateMax));
}

int FrameRateForFilm(double filmRate) {
    if (!std::isfinite(filmRate) || filmRate <= 0.0) return kDefaultFrameRate;
    // Range checks come before the cast, so a huge rate never reaches int; 29.97 gives 30, and 0.4
    // rounds to 0 and is raised to 1.
    const double whole = std::round(filmRate);
    if (whole < kFrameRateMin) return kFrameRateMin;
    if (whole > kFrameRateMax) return kFrameRateMax;
    return static_cast<int>(whole);
}

int FrameRateFromText(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) {
        ++begin;
    }
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        return kFrameRateMin;
    }
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return kFrameRateMin;
        }
        // The value stops growing once above 999, so no number of digits overflows it, yet later
        // characters are still checked: "1000x" gives 1.
        if (value <= kFrameRateMax) {  // beyond that only "above the maximum" matters
            value = value * 10 + (c - '0');
        }
    }
    if (negative || value < kFrameRateMin) {
        return kFrameRateMin;
    }
    return value > kFrameRateMax ? kFrameRateMax : static_cast<int>(value);
}

std::string RangeLabel(int S, int E) { return std::to_string(S) + "-" + std::to_string(E); }

bool StartFrameAllowed(int P, int E) { return P <= E - 1; }

bool EndFrameAllowed(int P, int S) { return P >= S + 1; }

}  // namespace motra::core
