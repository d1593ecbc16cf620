/*
 * Compares colours with the top byte masked off, so values that differ only there count as equal.
 */
#include "core/framechecks.h"

namespace motra::core {

namespace {

constexpr uint32_t kColourMask = 0x00FFFFFFu;

}  // namespace

bool LooksBlank(const std::function<uint32_t(int, int)>& pixel) {
    // Equal neighbours make the whole chain equal; the first difference stops it, otherwise the
    // callback is asked up to (110, 110).
    for (int i = 1; i <= 10; ++i) {
        const uint32_t a = pixel(10 * i, 10 * i) & kColourMask;
        const uint32_t b = pixel(10 * i + 10, 10 * i + 10) & kColourMask;
        if (a != b) {
            return false;
        }
    }
    return true;
}

bool IsButtonFaceA(uint32_t colour) {
    return (colour & kColourMask) == ColourValue(kButtonFaceA.red, kButtonFaceA.green, kButtonFaceA.blue);
}

bool IsButtonFaceB(uint32_t colour) {
    return (colour & kColourMask) == ColourValue(kButtonFaceB.red, kButtonFaceB.green, kButtonFaceB.blue);
}

}  // namespace motra::core
