/*
 * Checks two decision tables of the user interface: which diagram buttons and frames a level
 * offers, and which windows come back after an evaluation. Both functions are called with plain
 * values and their results compared field by field or as a pattern, so no window is needed. Each
 * test walks through its own list of cases and shares nothing with the other.
 */
#include "core/diagramchoice.h"
#include "core/handback.h"

#include <gtest/gtest.h>

#include <string>

using namespace motra::core;

namespace {

// Offered buttons as a string of the ten in order x-y, s-t, x-t, y-t, v-t, vx-t, vy-t,
// a-t, ax-t, ay-t, then "|" and the three frames.
std::string Pattern(const OfferedButtons& o) {
    // One string per level lets a failure show the whole layout at once instead of a single wrong
    // flag.
    std::string s;
    for (bool b : o.button) s += b ? '1' : '0';
    s += '|';
    for (bool f : o.frame) s += f ? '1' : '0';
    return s;
}

// The coordinate levels drop s-t for x-t and y-t. The second frame appears with the velocity
// buttons, the third with the acceleration buttons; x-y is offered at each level.
TEST(DiagramChoice, ButtonsOfEachLevel) {
    const struct {
        DiagramLevel level;
        const char* pattern;
        bool oneDim;
    } cases[] = {
        {DiagramLevel::St, "1100000000|100", true},
        {DiagramLevel::StVt, "1100100000|110", true},
        {DiagramLevel::Koordinaten, "1011000000|100", false},
        {DiagramLevel::KoordinatenV, "1011111000|110", false},
        {DiagramLevel::KoordinatenVA, "1011111111|111", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pattern(ButtonsForLevel(c.level)), c.pattern) << static_cast<int>(c.level);
        EXPECT_EQ(IsOneDimensional(c.level), c.oneDim);
    }
}

TEST(HandBack, WindowsShownAgain) {
    const struct {
        // With a film, all eight combinations of the other three inputs are listed. The result
        // window needs both automatic and result; the manual panel needs neither fromFile nor
        // automatic, whatever result says.
        bool film, fromFile, automatic, result;
        bool anything, video, resultWin, manual;
    } cases[] = {
        // no film yet: nothing, whatever else holds
        {false, false, false, false, false, false, false, false},
        {false, true, true, true, false, false, false, false},
        // opened table from the main window
        {true, true, false, false, true, true, false, false},
        {true, true, false, true, true, true, false, false},
        {true, true, true, false, true, true, false, false},
        {true, true, true, true, true, true, true, false},
        // automatic analysis
        {true, false, true, false, true, true, false, false},
        {true, false, true, true, true, true, true, false},
        // manual analysis
        {true, false, false, false, true, false, false, true},
        {true, false, false, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        // Names the inputs in a failure message, since the four checks below do not say which case
        // they belong to.
        SCOPED_TRACE(testing::Message() << c.film << c.fromFile << c.automatic << c.result);
        const HandBack h = WindowsAfterEvaluation(c.film, c.fromFile, c.automatic, c.result);
        EXPECT_EQ(h.anything, c.anything);
        EXPECT_EQ(h.videoWindow, c.video);
        EXPECT_EQ(h.resultWindow, c.resultWin);
        EXPECT_EQ(h.manualPanel, c.manual);
    }
}

}  // namespace
