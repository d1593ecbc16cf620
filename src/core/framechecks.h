#pragma once
// Checks on the picture the video window shows, to catch a frame the player has not
// drawn. A colour value has red in the lowest byte, green next, blue in the third; the
// top byte carries nothing and is ignored.
#include <cstdint>
#include <functional>

namespace motra::core {

// True when the ten pairs (10i, 10i) and (10i + 10, 10i + 10), i = 1 .. 10, are all equal,
// i.e. the eleven points on the diagonal from (10, 10) to (110, 110) share one colour.
// A uniform picture, a black one included, looks blank.
bool LooksBlank(const std::function<uint32_t(int, int)>& pixel);

struct Rgb {
    int red;
    int green;
    int blue;
};

// The button face of the two usual colour schemes; A is also the video window's
// own background, which shows where the player has drawn no frame.
inline constexpr Rgb kButtonFaceA{236, 233, 216};
inline constexpr Rgb kButtonFaceB{212, 208, 200};

// The window's own background shows: the button face of the two usual colour schemes.
bool IsButtonFaceA(uint32_t colour);  // kButtonFaceA
bool IsButtonFaceB(uint32_t colour);  // kButtonFaceB

// Colour value from its parts (red lowest byte).
constexpr uint32_t ColourValue(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           (static_cast<uint32_t>(blue & 0xFF) << 16);
}

}  // namespace motra::core
