#pragma once
// The evaluation window's table box below the chart: its size as laid out, which is
// the least it ever has, and its size in a window of any other size. All sizes are
// pixels of the window's surface.

namespace motra::core {

struct Boxgroesse {
    int breite = 0;
    int hoehe = 0;
    bool operator==(const Boxgroesse&) const = default;
};

// The box as laid out.
inline constexpr Boxgroesse kTabellenbox{937, 105};

// The box for grids that need `gridsBreite` pixels with the box's frame and its
// vertical scroll bar, when the surface leaves `rechts` pixels from the box's left
// edge to its own right edge and `unten` from the box's top to its lower edge. The
// box is as wide as the grids where the room allows (8 pixels kept free at the
// right), in a narrower window as wide as the room, so that it scrolls sideways; it
// reaches down to 5 pixels above the lower edge, so a maximised window shows as
// many rows as the screen allows. Never smaller than the box as laid out.
Boxgroesse Tabellenboxgroesse(int gridsBreite, int rechts, int unten);

}  // namespace motra::core
