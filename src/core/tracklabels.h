#pragma once
// The numbers a position bar writes along its tick marks: their text and where
// they go. Kept free of any window system so the placement can be checked
// without a display; the bar itself only supplies its measurements.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace motra::core {

// Text of the label for position v: v times factor, or v divided by factor
// (in floating point, rounded to the nearest whole number, halves to the even
// neighbour), written in decimal and followed by text. A factor of 0 would make
// no sense either way and is read as 1; a product beyond the range of long long
// saturates at its bound.
std::string LabelText(long long v, int factor, bool divide, const std::string& text);

// The value of auto tick number tickNumber, counting from 0 the ticks strictly
// between the two ends, when a tick stands at every frequency-th position from
// min on. No value when there is no such tick. With frequency 1, tick number
// v - min - 1 is the tick of position v.
std::optional<int> InteriorTickValue(int min, int max, int frequency, int tickNumber);

struct LabelPlace {
    std::string text;
    int x = 0;  // left edge of the text
    int y = 0;  // top edge of the text
};

// What the labels say and where their row (or column) lies.
struct LabelSettings {
    int min = 0;
    int max = 10;
    int interval = 2;        // only positions divisible by it get a label; below 1 reads as 1
    bool firstLast = true;   // also label min and max at the ends of the channel
    int leftTop = 30;        // offset of the row from the top (or of the column from the left)
    int factor = 1;
    bool divide = false;
    std::string text;        // appended to every label
};

// Measurements of the bar along its length: along x for a horizontal bar,
// along y for a vertical one.
struct LabelGeometry {
    // Pixel position of interior tick number n (numbered as in InteriorTickValue).
    std::function<int(int tickNumber)> tickPos;
    int channelStart = 0;    // first pixel of the channel
    int channelEnd = 0;      // one past its last pixel
    int thumbLength = 0;     // extent of the thumb along the bar
    int controlLength = 0;   // extent of the whole control along the bar
    // Extent of a text along the bar: its width (horizontal) or height (vertical).
    std::function<int(const std::string&)> textExtent;
};

// Labels of a horizontal bar in drawing order: the interior positions from
// min + 1 up to max - 1 that are divisible by the interval, each centred on its
// tick, then (when firstLast is on) min and max at the channel's ends, min no
// further left than x = 1 and max ending at least one pixel inside the control.
std::vector<LabelPlace> HorizontalLabelPlaces(const LabelSettings& s, const LabelGeometry& g);

// The same for a vertical bar with the axes exchanged: x = leftTop, and the
// positions along the bar become y.
std::vector<LabelPlace> VerticalLabelPlaces(const LabelSettings& s, const LabelGeometry& g);

// The stretch a bar's selection range covers: SelStart and SelEnd, each brought into
// min .. max. None when the start lies beyond the end (nothing is drawn then).
std::optional<std::pair<int, int>> SelectionSpan(int min, int max, int selStart, int selEnd);

}  // namespace motra::core
