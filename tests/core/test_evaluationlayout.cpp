/*
 * Pins down how Tabellenboxgroesse sizes the table box: as wide as the grids, but leaving 8 pixels
 * free at the right and 5 at the bottom, and never smaller than the layout's own box.
 */
#include "core/evaluationlayout.h"

#include <gtest/gtest.h>

using namespace motra::core;

namespace {

struct BoxCase {
    const char* name;
    int gridsBreite;
    int rechts;
    int unten;
    Boxgroesse box;
};

TEST(EvaluationLayout, TableBoxFollowsItsGridsAndTheRoom) {
    // Width and height are limited separately: a right edge of 960 cuts grids of 990 to 952, and a
    // lower edge of 16 would leave 11, which is raised to 105.
    const BoxCase cases[] = {
        {"room for the grids", 990, 1592, 400, {990, 395}},
        {"the grids and the free 8 pixels exactly", 990, 998, 400, {990, 395}},
        {"narrower than the grids: as wide as the room", 990, 960, 400, {952, 395}},
        {"narrower than the layout: the layout's width", 990, 800, 400, {937, 395}},
        {"grids narrower than the layout", 900, 1592, 400, {937, 395}},
        {"down to 5 pixels above the lower edge", 990, 1592, 111, {990, 106}},
        {"lower than the layout: the layout's height", 990, 1592, 16, {990, 105}},
        {"a window smaller than the box", 990, 100, -200, kTabellenbox},
    };
    for (const BoxCase& c : cases) {
        const Boxgroesse b = Tabellenboxgroesse(c.gridsBreite, c.rechts, c.unten);
        EXPECT_EQ(b.breite, c.box.breite) << c.name;
        EXPECT_EQ(b.hoehe, c.box.hoehe) << c.name;
    }
}

}  // namespace
