#pragma once
// Rules of loading a film: which names are taken, the size the picture is analysed at,
// the video window's size, how its windows show the picture on the screen, and the
// texts shown about the film.
#include <string>

#include "core/manual.h"
#include "core/measurement.h"

namespace motra::core {

// The name's last four characters are ".avi", ".AVI" or ".Avi" exactly; any other
// mixture of cases (".aVi") and any shorter name is refused.
bool HasAviEnding(const std::string& fileName);

inline constexpr const char* kMsgKeinAvi = "Dies ist kein .avi - Film.";

struct AnalysedSize {
    int width;
    int height;
    std::string label;     // the size label under the film control panel
    bool reduced = false;  // worked on at half the film's size
};

// The picture size an analysis works on: the film's own size, except that 720 x 576 is
// worked on at half size, 360 x 288.
AnalysedSize AnalysedPictureSize(int w, int h);

struct Size {
    int width = 0;
    int height = 0;
};

// The size a picture taller than 288 lines is shown at (and the result window's
// before any analysis).
inline constexpr int kReduzierteBreite = 384;
inline constexpr int kReduzierteHoehe = 288;

// True when a picture of this height is shown reduced: taller than kReduzierteHoehe lines.
bool AnzeigeReduziert(int anzeigehoehe);

// Client size of the video window outside an analysis: a picture shown reduced
// (AnzeigeReduziert) is scaled into kReduzierteBreite x kReduzierteHoehe, any other is
// shown at its analysed size.
Size VideoWindowSize(int videobreite, int videohoehe);

// Where the video window stands: this far right of and below the main window's corner.
inline constexpr int kVideoWindowOffsetX = 5;
inline constexpr int kVideoWindowOffsetY = 50;
// Where the result window stands on the screen while an analysis shows it.
inline constexpr int kResultWindowLeft = 381;
inline constexpr int kResultWindowTop = 50;

// --- how a window shows the picture
//
// A window shows the analysed picture at one scale for both axes, centred, never
// larger than the picture: along each axis 'length' window pixels from 'start' show
// 'pictureLength' picture pixels. Positions, search areas and the calibration stay in
// picture pixels, so every click is taken back to the picture pixel shown under it.

// The picture pixel drawn at window pixel 'shown' (nearest neighbour: multiplied first,
// the remainder dropped towards minus infinity). Before the picture it is negative,
// after it pictureLength or more.
int PictureFromShown(int shown, int start, int length, int pictureLength);
// The first window pixel at or after which picture pixel 'picture' is shown; the
// pixels up to ShownFromPicture(picture + 1) show it (none when the two are equal).
int ShownFromPicture(int picture, int start, int length, int pictureLength);
// The window pixels [first, end) a mark on picture pixel 'picture' covers: those that
// show it, and at least one (the first of them), so that a mark one picture pixel wide
// never falls between two window pixels of a reduced picture.
struct ShownPixels {
    int first = 0;
    int end = 0;
    bool operator==(const ShownPixels&) const = default;
};
ShownPixels ShownSpan(int picture, int start, int length, int pictureLength);
// The picture pixel under the window point p of a picture of pictureW x pictureH shown
// in 'shown' (outside the picture when p lies on the border around it).
Point PictureFromShown(Point p, const Rechteck& shown, int pictureW, int pictureH);

// The picture's own size when it fits into maxW x maxH, else the largest size of its
// aspect ratio that does (at least 1 x 1).
Size FitSize(int w, int h, int maxW, int maxH);

// While an analysis or a calibration runs, the video window (its top-left corner at
// 'video') and the result window (at 'result') show the analysed picture of w x h, one
// size for both. 'screen' is the screen's available area; 'actionPanelTop' the screen
// row where the main window's action panel ("Kalibrierung", "Filmanalyse",
// "Auswertung") begins. The picture keeps its own size when both windows then lie
// inside the screen with a strip of kRunControlsStrip rows left below them for
// "Abbrechen" and the found indicator. Otherwise both windows show it at the largest
// size of its aspect ratio with which they also end above the action panel, so that
// after the run the result window, which stays in front, leaves "Auswertung" free
// (unless that would leave them fewer than kRunMinHeight rows).
Size RunPictureSize(int w, int h, Point video, Point result, const Bereich& screen, int actionPanelTop);
inline constexpr int kRunControlsGap = 4;
inline constexpr int kRunControlsStrip = 40;
inline constexpr int kRunMinHeight = 100;

// Where "Abbrechen" and the found indicator (together 'controls', in screen pixels)
// stand during a run: where they are, unless the video or the result window covers
// them; then with their left edge at 'left', kRunControlsGap rows below the lower of
// the two windows. The result is the new top-left corner.
Point RunControlsPlace(const Bereich& controls, const Bereich& video, const Bereich& result, int left);

// The most positions a film may have. The position bar draws a tick at every
// frame, about a third of a microsecond each, and is drawn again at every frame a
// film plays: beyond this (more than an hour at 60 frames/s) it no longer keeps up.
inline constexpr int kMaxFilmLength = 250000;
// A film's positions follow its time stamps, and a recorder that drops a frame
// now and then leaves a gap; a film with more than this many positions for each
// frame it holds has stamps that lie.
inline constexpr int kMaxPositionsPerFrame = 16;

// The frame counter: position "/" length, e.g. "0/250".
std::string FrameCounterText(int position, int length);

// The part after the last folder separator ('/' or '\\').
std::string FileNameWithoutFolders(const std::string& path);

// "MOTRA - " and the file name without its folders.
std::string MainCaptionForFilm(const std::string& path);
// The main window's caption while no film is loaded.
inline constexpr const char* kMainCaptionNoFilm = "Devir3.64 ohneLog";

}  // namespace motra::core
