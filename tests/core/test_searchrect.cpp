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

TEST(SearchRect, FromTheReducedDisplay) {
    EXPECT_FALSE(core::AnzeigeReduziert(288));
    EXPECT_TRUE(core::AnzeigeReduziert(289));
    EXPECT_FALSE(core::AnzeigeReduziert(240));
    struct Case {
        Bereich band;
        int w, h;
        Bereich picture;
    };
    const Case cases[] = {
        {{96, 72, 288, 216}, 640, 480, {160, 120, 480, 360}},
        {{0, 0, 384, 288}, 640, 480, {0, 0, 640, 480}},
        {{1, 1, 383, 287}, 640, 480, {1, 1, 638, 478}},   // remainders dropped
        {{100, 100, 101, 101}, 720, 576, {187, 200, 189, 202}},
        {{0, 0, 384, 288}, 1920, 1080, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::AusReduzierterAnzeige(c.band, c.w, c.h), c.picture);
}

TEST(SearchRect, ConfirmationText) {
    EXPECT_EQ(core::SuchbereichBestaetigung({40, 30, 200, 150}), "Horizontal40-200\n\rVertikal:30-150");
    EXPECT_EQ(core::SuchbereichBestaetigung({0, 0, 640, 480}), "Horizontal0-640\n\rVertikal:0-480");
    EXPECT_EQ(core::SuchbereichBestaetigung({-2, 3, 4, 5}), "Horizontal-2-4\n\rVertikal:3-5");
}

}  // namespace
