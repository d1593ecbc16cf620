#include "core/searchrect.h"

#include <gtest/gtest.h>

namespace core = motra::core;
using core::Bereich;

namespace {

TEST(SearchRect, CornersAreOrdered) {
    const std::pair<Bereich, Bereich> cases[] = {
        {{40, 30, 200, 150}, {40, 30, 200, 150}},
        {{200, 150, 40, 30}, {40, 30, 200, 150}},  // dragged from lower right to upper left
        {{200, 30, 40, 150}, {40, 30, 200, 150}},
        {{40, 150, 200, 30}, {40, 30, 200, 150}},
        {{7, 7, 7, 7}, {7, 7, 7, 7}},              // pressed and released without moving
        {{-3, 5, -9, 2}, {-9, 2, -3, 5}},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(core::RahmenOrdnen(in), out);
}

TEST(SearchRect, FromTheShownPicture) {
    EXPECT_FALSE(core::AnzeigeReduziert(288));
    EXPECT_TRUE(core::AnzeigeReduziert(289));
    EXPECT_FALSE(core::AnzeigeReduziert(240));
    struct Case {
        Bereich band;
        core::Rechteck shown;
        int w, h;
        Bereich picture;
    };
    const Case cases[] = {
        // A 4:3 film fills the reduced window: each edge times 640 (480) div 384 (288).
        {{96, 72, 288, 216}, {0, 0, 384, 288}, 640, 480, {160, 120, 480, 360}},
        {{0, 0, 384, 288}, {0, 0, 384, 288}, 640, 480, {0, 0, 640, 480}},
        {{1, 1, 383, 287}, {0, 0, 384, 288}, 640, 480, {1, 1, 638, 478}},  // remainders dropped
        // A 16:9 film stands between two bars: 36 rows above the picture are its top.
        {{0, 0, 384, 288}, {0, 36, 384, 216}, 1920, 1080, {0, 0, 1920, 1080}},
        {{96, 72, 288, 216}, {0, 36, 384, 216}, 1920, 1080, {480, 180, 1440, 900}},
        {{96, 37, 288, 251}, {0, 36, 384, 216}, 1280, 720, {320, 3, 960, 716}},
        // An upright film, with bars left and right.
        {{0, 0, 384, 288}, {77, 0, 230, 288}, 576, 720, {0, 0, 576, 720}},
        {{100, 100, 101, 101}, {77, 0, 230, 288}, 576, 720, {57, 250, 60, 252}},
        // A window scaled to fit the screen, and one shown one to one.
        {{438, 100, 875, 492}, {0, 0, 876, 493}, 1920, 1080, {960, 219, 1917, 1077}},
        {{40, 30, 200, 150}, {0, 0, 320, 240}, 320, 240, {40, 30, 200, 150}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::AusAnzeige(c.band, c.shown, c.w, c.h), c.picture);
}

TEST(SearchRect, ConfirmationText) {
    EXPECT_EQ(core::SuchbereichBestaetigung({40, 30, 200, 150}), "Horizontal40-200\n\rVertikal:30-150");
    EXPECT_EQ(core::SuchbereichBestaetigung({0, 0, 640, 480}), "Horizontal0-640\n\rVertikal:0-480");
    EXPECT_EQ(core::SuchbereichBestaetigung({-2, 3, 4, 5}), "Horizontal-2-4\n\rVertikal:3-5");
}

}  // namespace
