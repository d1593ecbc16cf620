/*
 * Runs the pixel checks on made-up pictures, where a lambda from (x, y) to a colour stands for the
 * image and can also record what is read. LooksBlank calls a picture blank when the points (10,10)
 * to (110,110), in steps of 10, agree in their low 24 bits. The button face checks compare a
 * single colour, likewise without its top byte.
 */
#include "core/framechecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

using namespace motra::core;

namespace {

TEST(FrameChecks, UniformPicturesLookBlank) {
    const uint32_t colours[] = {0u, ColourValue(255, 255, 255), ColourValue(236, 233, 216),
                                ColourValue(10, 200, 30)};
    for (uint32_t c : colours) {
        EXPECT_TRUE(LooksBlank([c](int, int) { return c; })) << std::hex << c;
    }
    // Only the diagonal counts: a picture that varies everywhere else still looks blank.
    EXPECT_TRUE(LooksBlank([](int x, int y) { return x == y ? 7u : static_cast<uint32_t>(x * 3 + y); }));
    // The top byte carries nothing.
    EXPECT_TRUE(LooksBlank([](int x, int) { return (x % 20 == 0 ? 0xFF000000u : 0u) | 0x123456u; }));
}

TEST(FrameChecks, OneDifferentDiagonalPointIsEnough) {
    // Each diagonal point is the odd one in turn, so leaving out either end of the diagonal would
    // fail here.
    for (int k = 1; k <= 11; ++k) {
        const int at = 10 * k;
        EXPECT_FALSE(LooksBlank([at](int x, int y) {
            return (x == at && y == at) ? ColourValue(1, 0, 0) : 0u;
        })) << "point (" << at << "," << at << ")";
    }
    // Points off the checked diagonal are never read as different.
    EXPECT_TRUE(LooksBlank([](int x, int y) { return (x == 15 && y == 15) ? 99u : 0u; }));
}

TEST(FrameChecks, ReadsExactlyTheElevenDiagonalPoints) {
    std::set<std::pair<int, int>> read;
    // A uniform colour offers no difference to stop at, so the whole diagonal gets read.
    LooksBlank([&read](int x, int y) {
        read.insert({x, y});
        return 0u;
    });
    std::set<std::pair<int, int>> expected;
    for (int k = 1; k <= 11; ++k) {
        expected.insert({10 * k, 10 * k});
    }
    EXPECT_EQ(read, expected);
}

TEST(FrameChecks, ButtonFaces) {
    EXPECT_TRUE(IsButtonFaceA(ColourValue(236, 233, 216)));
    EXPECT_TRUE(IsButtonFaceA(0xFF000000u | ColourValue(236, 233, 216)));
    EXPECT_FALSE(IsButtonFaceA(ColourValue(216, 233, 236)));  // red and blue swapped
    EXPECT_FALSE(IsButtonFaceA(ColourValue(236, 233, 217)));
    EXPECT_FALSE(IsButtonFaceA(ColourValue(212, 208, 200)));
    EXPECT_TRUE(IsButtonFaceB(ColourValue(212, 208, 200)));
    EXPECT_TRUE(IsButtonFaceB(0x7F000000u | ColourValue(212, 208, 200)));
    EXPECT_FALSE(IsButtonFaceB(ColourValue(200, 208, 212)));
    EXPECT_FALSE(IsButtonFaceB(ColourValue(236, 233, 216)));
    // Red is the lowest byte and blue the third, which is why swapping them above must not match.
    EXPECT_EQ(ColourValue(236, 233, 216), 216u * 65536u + 233u * 256u + 236u);
}

}  // namespace
