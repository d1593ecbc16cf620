/*
 * Computes the texts and positions of labels along a track bar, without drawing them. PlacesAlong
 * does the work in one dimension for both orientations; the horizontal and vertical functions only
 * assign its result to one axis and leftTop to the other. Text extents and tick positions come
 * from the callbacks in LabelGeometry, and an unset callback counts as 0.
 */
#include "core/tracklabels.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace motra::core {

namespace {

// Works for negative values too: -2.5 has floor -3, which is odd, so the result is -2.
long long RoundHalfEven(double q) {
    const double lower = std::floor(q);
    const double frac = q - lower;
    double r = lower;
    if (frac > 0.5) {
        r = lower + 1.0;
    } else if (frac == 0.5) {
        // Halves go to the even neighbour: 1.5 -> 2, 2.5 -> 2.
        r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return static_cast<long long>(r);
}

struct AlongPlace {
    std::string text;
    int along;
};

// Positions along the bar; the two orientations differ only in which axis
// they end up on.
std::vector<AlongPlace> PlacesAlong(const LabelSettings& s, const LabelGeometry& g) {
    std::vector<AlongPlace> out;
    const int interval = s.interval < 1 ? 1 : s.interval;
    auto extent = [&](const std::string& t) { return g.textExtent ? g.textExtent(t) : 0; };

    // Walk in long long so that max = INT_MAX cannot wrap the loop counter.
    for (long long v = static_cast<long long>(s.min) + 1; v <= static_cast<long long>(s.max) - 1; ++v) {
        // Multiples count from zero, not from min: with min 1 and interval 5 the first label is 5,
        // at tick index 3.
        if (v % interval != 0) continue;
        std::string t = LabelText(v, s.factor, s.divide, s.text);
        const int tick = g.tickPos ? g.tickPos(static_cast<int>(v - s.min - 1)) : 0;
        out.push_back({t, tick - extent(t) / 2});
    }

    if (s.firstLast) {
        std::string first = LabelText(s.min, s.factor, s.divide, s.text);
        int a = g.channelStart + g.thumbLength / 2 - extent(first) / 2;
        if (a < 1) a = 1;
        out.push_back({first, a});

        std::string last = LabelText(s.max, s.factor, s.divide, s.text);
        const int w = extent(last);
        int b = g.channelEnd - g.thumbLength / 2 - w / 2;
        // Leaves one pixel free at the far end: control length 200, width 30 and b 180 give 169.
        if (b + w >= g.controlLength) b = g.controlLength - w - 1;
        out.push_back({last, b});
    }
    return out;
}

}  // namespace

std::string LabelText(long long v, int factor, bool divide, const std::string& text) {
    if (factor == 0) factor = 1;
    long long value = 0;
    if (divide) {
        value = RoundHalfEven(static_cast<double>(v) / static_cast<double>(factor));
    } else if (__builtin_mul_overflow(v, static_cast<long long>(factor), &value)) {
        // Saturates with the sign of the true product; an overflow implies that neither operand is
        // zero.
        const bool negative = (v < 0) != (factor < 0);
        value = negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    return std::to_string(value) + text;
}

std::optional<int> InteriorTickValue(int min, int max, int frequency, int tickNumber) {
    if (frequency < 1 || tickNumber < 0) return std::nullopt;
    // With min 0, max 10 and frequency 3, ticks 0, 1 and 2 give 3, 6 and 9; tick 3 gives 12 and so
    // no value. The sum is taken in long long, and a v below max fits int again.
    const long long v = static_cast<long long>(min) + (static_cast<long long>(tickNumber) + 1) * frequency;
    if (v >= max) return std::nullopt;
    return static_cast<int>(v);
}

std::vector<LabelPlace> HorizontalLabelPlaces(const LabelSettings& s, const LabelGeometry& g) {
    std::vector<LabelPlace> out;
    for (auto& p : PlacesAlong(s, g)) out.push_back({std::move(p.text), p.along, s.leftTop});
    return out;
}

std::vector<LabelPlace> VerticalLabelPlaces(const LabelSettings& s, const LabelGeometry& g) {
    std::vector<LabelPlace> out;
    for (auto& p : PlacesAlong(s, g)) out.push_back({std::move(p.text), s.leftTop, p.along});
    return out;
}

std::optional<std::pair<int, int>> SelectionSpan(int min, int max, int selStart, int selEnd) {
    // std::clamp requires min <= max. Both ends are clamped before they are compared, so a
    // selection wholly outside collapses onto the border: 20 to 30 within 0 to 10 gives (10, 10).
    if (max < min) return std::nullopt;
    const int a = std::clamp(selStart, min, max);
    const int b = std::clamp(selEnd, min, max);
    if (a > b) return std::nullopt;
    return std::make_pair(a, b);
}

}  // namespace motra::core
