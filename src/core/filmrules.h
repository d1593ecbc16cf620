#pragma once
// Rules of loading a film: which names are taken, the size the picture is analysed at,
// the video window's size and the texts shown about the film.
#include <string>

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

// Client size of the video window outside an analysis: a picture taller than 288 lines
// is shown scaled into 384 x 288, any other at its analysed size.
Size VideoWindowSize(int videobreite, int videohoehe);

// Where the video window stands: this far right of and below the main window's corner.
inline constexpr int kVideoWindowOffsetX = 5;
inline constexpr int kVideoWindowOffsetY = 50;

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

}  // namespace motra::core
