#include "core/filmrules.h"

namespace motra::core {

bool HasAviEnding(const std::string& fileName) {
    if (fileName.size() < 4) {
        return false;
    }
    const std::string ending = fileName.substr(fileName.size() - 4);
    return ending == ".avi" || ending == ".AVI" || ending == ".Avi";
}

AnalysedSize AnalysedPictureSize(int w, int h) {
    if (w == 720 && h == 576) {
        return {360, 288, "720x576, verringert auf 360/288", true};
    }
    return {w, h, "Abmessungen:" + std::to_string(w) + "/" + std::to_string(h)};
}

Size VideoWindowSize(int videobreite, int videohoehe) {
    if (videohoehe > 288) {
        return {384, 288};
    }
    return {videobreite, videohoehe};
}

std::string FrameCounterText(int position, int length) {
    return std::to_string(position) + "/" + std::to_string(length);
}

std::string FileNameWithoutFolders(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string MainCaptionForFilm(const std::string& path) {
    return "MOTRA - " + FileNameWithoutFolders(path);
}

}  // namespace motra::core
