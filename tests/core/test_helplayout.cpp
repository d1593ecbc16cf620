/*
 * Checks the fixed layout of the help window and the two calculations that adapt it to its text.
 * Each help text has a number, a top edge, a button row and a font size, looked up by its
 * Hilfetext value. HilfeKnopfBreite then fits a button to its caption, and EingepassteHilfeSchrift
 * shrinks a font until the height reported by the caller's measuring function fits the room.
 */
#include "core/helplayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace motra::core;

namespace {

struct LayoutCase {
    Hilfetext text;
    int number;
    int top;
    int buttonRow;
    int font;
};

TEST(HelpLayout, EachTextItsPlaceAndButtonRow) {
    const LayoutCase cases[] = {
        {Hilfetext::Analyseart, 1, 0, 362, 16},     {Hilfetext::Sucheinstellungen, 2, 0, 458, 13},
        {Hilfetext::Filmsteuerung, 3, 78, 434, 16}, {Hilfetext::Objektfarbe, 4, 0, 362, 16},
        {Hilfetext::Automatik, 5, 0, 362, 16},      {Hilfetext::Manuell, 6, 0, 390, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Nummer(c.text), c.number);
        EXPECT_EQ(HilfetextOben(c.text), c.top) << c.number;
        EXPECT_EQ(HilfeKnopfzeile(c.text), c.buttonRow) << c.number;
        EXPECT_EQ(HilfetextSchrift(c.text), c.font) << c.number;
        // The buttons lie inside the window.
        EXPECT_LE(c.buttonRow + kHilfeKnopfHoehe, kHilfeClientHoehe) << c.number;
    }
}

TEST(HelpLayout, OnlyTheFilmControlTextLeavesThePictureFree) {
    for (int n = 1; n <= kHilfetexte; ++n) {
        // The cast relies on the texts being numbered from 1 without gaps; 0 is Keiner, which this
        // loop leaves out.
        const auto t = static_cast<Hilfetext>(n);
        if (t == Hilfetext::Filmsteuerung)
            EXPECT_GE(HilfetextOben(t), kBeispielOben + kBeispielRahmenHoehe) << n;
        else
            EXPECT_EQ(HilfetextOben(t), 0) << n;
    }
}

TEST(HelpLayout, NoTextMovesNoButtons) {
    EXPECT_EQ(Nummer(Hilfetext::Keiner), 0);
    // -1 cannot be a real row, so it tells the caller to leave the buttons where they are.
    EXPECT_EQ(HilfeKnopfzeile(Hilfetext::Keiner), -1);
}

TEST(HelpLayout, PictureAndButtonsFitTheWindow) {
    EXPECT_EQ(kHilfeClientBreite, kHilfetextBreite);
    EXPECT_LE(kBeispielLinks + kBeispielRahmenBreite, kHilfeClientBreite);
    EXPECT_LE(kBeispielBildHoehe, kBeispielRahmenHoehe);
    EXPECT_LT(kHilfeOkLinks + kHilfeKnopfBreite, kHilfeSeitenKnopfLinks);
    EXPECT_STREQ(kHilfeSeite, "hilfe/index.html");
}

TEST(HelpLayout, AButtonWidensToTheRightForItsCaption) {
    struct Case {
        int left, caption, width;
    };
    // The width is the caption plus a margin on both sides, raised to the standard width and then
    // cut at the window's right edge. The second case is the longest caption that still fits the
    // standard width.
    const Case cases[] = {
        {kHilfeSeitenKnopfLinks, 20, kHilfeKnopfBreite},  // a short caption: the standard width
        {kHilfeSeitenKnopfLinks, kHilfeKnopfBreite - 2 * kHilfeKnopfRand, kHilfeKnopfBreite},
        {kHilfeSeitenKnopfLinks, 74, 74 + 2 * kHilfeKnopfRand},
        {kHilfeSeitenKnopfLinks, 1000, kHilfeClientBreite - kHilfeSeitenKnopfLinks},  // never past the window
    };
    for (const Case& c : cases) EXPECT_EQ(HilfeKnopfBreite(c.left, c.caption), c.width) << c.caption;
}

TEST(HelpLayout, ATextTooTallForItsRoomGivesUpAPixelOfSizeAtATime) {
    // A text 20 pixels high for every pixel of its size, and a frame of 2.
    struct {
        int groesse, raum, eingepasst;
        std::vector<int> gemessen;
    } const cases[] = {
        {16, 400, 16, {16}},                        // it fits as it is
        {16, 322, 16, {16}},                        // exactly ends at its room
        {16, 302, 15, {16, 15}},                    // one pixel smaller
        {13, 250, 12, {13, 12}},                    // the search settings' text
        {16, 10, 9, {16, 15, 14, 13, 12, 11, 10}},  // never below 9: 9 is not even measured
        {9, 10, 9, {}},                             // at the smallest size nothing is measured
    };
    for (const auto& c : cases) {
        std::vector<int> gemessen;
        // With 302 pixels of room, size 16 measures 2 + 320 = 322 and is too tall, while 15
        // measures exactly 302 and is taken.
        const int g = EingepassteHilfeSchrift(c.groesse, c.raum, [&](int groesse) {
            gemessen.push_back(groesse);
            return 2 + 20.0 * groesse;
        });
        EXPECT_EQ(g, c.eingepasst) << c.groesse << " in " << c.raum;
        // The recorded sizes prove the order, one measurement per step downwards, which the result
        // alone would not show.
        EXPECT_EQ(gemessen, c.gemessen) << c.groesse << " in " << c.raum;
    }
}

}  // namespace
