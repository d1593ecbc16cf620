#include "core/panellayout.h"

#include <gtest/gtest.h>

using namespace motra::core;

namespace {

TEST(PanelLayout, SizeLabelGrowsUpwardsAndEndsBeforeTheFrameRateField) {
    // The frame rate field stands at x = 232 on the film control panel.
    struct {
        int feldLinks, zeilenhoehe, texthoehe;
        Rechteck ort;
    } const cases[] = {
        // One line: at row 132, from x = 8 to two pixels before the field.
        {232, 16, 16, {8, 132, 222, 16}},
        // No text yet: still one line high.
        {232, 16, 0, {8, 132, 222, 16}},
        // Two lines: the first above, the last where a single one stands.
        {232, 16, 32, {8, 116, 222, 32}},
        {232, 19, 38, {8, 113, 222, 38}},
        // A field further right leaves the label more room.
        {260, 16, 16, {8, 132, 250, 16}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Groessenbeschriftungsort(c.feldLinks, c.zeilenhoehe, c.texthoehe), c.ort)
            << c.feldLinks << " " << c.zeilenhoehe << " " << c.texthoehe;
        EXPECT_EQ(GroessenbeschriftungBreite(c.feldLinks), c.ort.w);
    }
}

TEST(PanelLayout, FoundIndicatorTakesTheLongerCaptionWhole) {
    const std::pair<int, int> cases[] = {
        {0, 78}, {60, 78}, {72, 78}, {73, 79}, {90, 96},
    };
    for (const auto& [caption, innen] : cases) EXPECT_EQ(FundanzeigeInnenbreite(caption), innen) << caption;
}

}  // namespace
