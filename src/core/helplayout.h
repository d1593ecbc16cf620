#pragma once
// The help window's arrangement: which of its six texts a help button shows,
// where that text box starts and where the row of its two buttons ("OK" and
// "Motra - Hilfe") goes, just below the end of the text. The film control
// panel's text is the only one that leaves the example picture above it free.
// All positions are pixels of the help window's client area.
#include <functional>

namespace motra::core {

// The six help texts, numbered as the window's text boxes Memo1 ... Memo6.
enum class Hilfetext {
    Keiner = 0,             // not a help button: every text stays hidden
    Analyseart = 1,         // the question "Wie soll die Analyse erfolgen?"
    Sucheinstellungen = 2,  // the group "Sucheinstellungen"
    Filmsteuerung = 3,      // the film control panel (below the example picture)
    Objektfarbe = 4,        // the colour panel with "Objektfarbe"
    Automatik = 5,          // "Kalibrierung", "Filmanalyse" and "Auswertung"
    Manuell = 6,            // the manual panel
};

inline constexpr int kHilfetexte = 6;

// Outer size of the help window, 537 x 531 with its frame, and the client area
// inside a 4-pixel border and a 23-pixel title bar.
inline constexpr int kHilfeFensterBreite = 537;
inline constexpr int kHilfeFensterHoehe = 531;
inline constexpr int kHilfeClientBreite = kHilfeFensterBreite - 8;
inline constexpr int kHilfeClientHoehe = kHilfeFensterHoehe - 31;

// The example picture: a frame of 321 x 65 at (96, 8) holding the 321 x 58
// picture of the film control panel.
inline constexpr int kBeispielLinks = 96;
inline constexpr int kBeispielOben = 8;
inline constexpr int kBeispielRahmenBreite = 321;
inline constexpr int kBeispielRahmenHoehe = 65;
inline constexpr int kBeispielBildBreite = 321;
inline constexpr int kBeispielBildHoehe = 58;

// Text boxes and the two buttons.
inline constexpr int kHilfetextBreite = 529;
inline constexpr int kHilfetextSchrift = 16;        // pixels, Arial
inline constexpr int kSuchhilfeSchrift = 13;        // the search settings' text is longer
inline constexpr int kHilfeOkLinks = 208;           // "OK"
inline constexpr int kHilfeSeitenKnopfLinks = 296;  // "Motra - Hilfe"
inline constexpr int kHilfeKnopfBreite = 75;
inline constexpr int kHilfeKnopfHoehe = 25;
// The least room between a button's caption and each of its side edges.
inline constexpr int kHilfeKnopfRand = 8;

// Width of the button standing at x = left whose caption is captionWidth pixels
// wide: the standard width, or wider to the right (the left edge stays) so the
// caption keeps kHilfeKnopfRand free on both sides; never past the window's edge.
int HilfeKnopfBreite(int left, int captionWidth);

// The top of a text box: 78 for the film control text, just below the
// picture, 0 for the others, which cover it; 0 for Keiner.
int HilfetextOben(Hilfetext text);

// The y of the button row below the text; -1 for Keiner (the buttons stay).
int HilfeKnopfzeile(Hilfetext text);

// Font size in pixels of the text box.
int HilfetextSchrift(Hilfetext text);

// The button row's place was chosen for one font's line height; a desktop whose Arial
// stand-in sets lines higher would push the words under the buttons. So a text of
// 'groesse' pixels gives up a pixel of size at a time while it, hoeheBei(size) pixels
// high at that size, ends below 'raum'; never below kKleinsteHilfeSchrift, smaller
// would no longer read well.
inline constexpr int kKleinsteHilfeSchrift = 9;
int EingepassteHilfeSchrift(int groesse, int raum, const std::function<double(int)>& hoeheBei);

// The text box's number 1 ... 6, or 0 for Keiner.
inline constexpr int Nummer(Hilfetext text) { return static_cast<int>(text); }

// The help pages' start page, relative to the program's folder.
inline constexpr const char* kHilfeSeite = "hilfe/index.html";

}  // namespace motra::core
