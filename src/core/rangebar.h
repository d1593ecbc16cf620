#pragma once
// Geometry of the film control panel's range bar and its two markers, in pixels of the
// panel. W (Leistenbreite) is the bar's width for the whole film, L the film's length in
// frames, so one frame covers W / L pixels, less than one for films above 198 frames.
// Products such as S * W are whole numbers; each division by L is floating point and its
// result is truncated. A length below 1 (a film without frames is refused on loading)
// makes every scaled width 0 and every frame from a marker 0, never a division by zero.
#include <string>

namespace motra::core {

inline constexpr int kLeistenbreite = 198;
inline constexpr int kStartMarkerBase = 37;  // start marker's left edge for frame 0
inline constexpr int kRangeBarBase = 40;     // range bar's left edge for frame 0
inline constexpr int kEndMarkerBase = 35;    // end marker's left edge for frame 0

// Left edges and width when set from frames.
int StartMarkerLeftForFrame(int S, int W, int L);  // 37 + Trunc(S * W / L)
int RangeBarLeftForFrame(int S, int W, int L);     // 40 + Trunc(S * W / L)
int RangeBarWidth(int S, int E, int W, int L);     // Trunc((E - S) * W / L)
int EndMarkerLeftForFrame(int E, int W, int L);    // 35 + Trunc(E * W / L)

// Where a marker snaps to when its drag ends: the frame actually chosen, not the pixel
// the mouse left it on.
int StartMarkerLeftAfterDrop(int rangeBarLeft);                   // bar left - 3
int EndMarkerLeftAfterDrop(int rangeBarLeft, int rangeBarWidth);  // bar right end - 5

// The frame a marker's left edge stands for: f = (left - base) / (W / L), the scale taken
// first; Trunc(f), plus 1 when the fraction is above 0.5 (exactly 0.5 rounds down).
int FrameFromStartMarker(int left, int W, int L);
int FrameFromEndMarker(int left, int W, int L);

enum class DragVerdict {
    Accept,     // the candidate becomes the marker's left edge and sets the frame
    ClampLow,   // the marker goes to its lower bound, which sets frame 0
    ClampHigh,  // the marker goes to its upper bound, which sets frame L
    Ignore,     // the marker stays where it is
};

// Start marker: below 37 -> ClampLow; above 37 + Trunc((E - 1) * W / L) -> Ignore
// (the start must stay before E); else Accept.
DragVerdict StartMarkerCandidate(int candidate, int E, int W, int L);
int StartMarkerMin();  // 37

// End marker: below startMarkerLeft + Trunc(W / L) -> Ignore; above W + 35 -> ClampHigh.
// The marker's own drag-over handler tests the lower bound first, the panel, the range
// bar and the position bar test the upper bound first. The upper bound is the same
// whole number everywhere, so a marker dragged fully right stands for frame L.
DragVerdict EndMarkerCandidate(int candidate, int startMarkerLeft, int W, int L, bool upperBoundFirst);
int EndMarkerMax(int W);  // W + 35

// The frame rate field's value as its readers use it, always within 1 .. 999: the text
// (surrounding blanks ignored) read as a whole number with an optional sign; a text that
// is empty or no whole number ("abc", "2.5", "12x"), 0 or a negative number gives 1, a
// number above 999 (however many digits) gives 999.
int FrameRateFromText(const std::string& text);

// The frame rate field's arrow buttons and Up/Down keys: one step, kept within 1 .. 999.
inline constexpr int kFrameRateMin = 1;
inline constexpr int kDefaultFrameRate = 25;  // in the layout, and for a film that names no rate
inline constexpr int kFrameRateMax = 999;
int SteppedFrameRate(int value, int delta);

// The frame rate field after a film is loaded: the film's own rate (frames per second,
// as the player reports it) rounded to a whole number and kept within 1 .. 999; 25 when
// the film names no usable rate (none, 0, negative or not a number).
int FrameRateForFilm(double filmRate);

// The analysed range label: S "-" E, e.g. "0-500".
std::string RangeLabel(int S, int E);

// Taking the shown frame P as the start (must lie before E) or the end (after S).
bool StartFrameAllowed(int P, int E);  // P <= E - 1
bool EndFrameAllowed(int P, int S);    // P >= S + 1

}  // namespace motra::core
