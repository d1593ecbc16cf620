#include "core/helplayout.h"

#include <gtest/gtest.h>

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
        const auto t = static_cast<Hilfetext>(n);
        if (t == Hilfetext::Filmsteuerung)
            EXPECT_GE(HilfetextOben(t), kBeispielOben + kBeispielRahmenHoehe) << n;
        else
            EXPECT_EQ(HilfetextOben(t), 0) << n;
    }
}

TEST(HelpLayout, NoTextMovesNoButtons) {
    EXPECT_EQ(Nummer(Hilfetext::Keiner), 0);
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
    const Case cases[] = {
        {kHilfeSeitenKnopfLinks, 20, kHilfeKnopfBreite},  // a short caption: the standard width
        {kHilfeSeitenKnopfLinks, kHilfeKnopfBreite - 2 * kHilfeKnopfRand, kHilfeKnopfBreite},
        {kHilfeSeitenKnopfLinks, 74, 74 + 2 * kHilfeKnopfRand},
        {kHilfeSeitenKnopfLinks, 1000, kHilfeClientBreite - kHilfeSeitenKnopfLinks},  // never past the window
    };
    for (const Case& c : cases) EXPECT_EQ(HilfeKnopfBreite(c.left, c.caption), c.width) << c.caption;
}

}  // namespace
