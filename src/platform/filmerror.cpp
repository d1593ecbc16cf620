/*
 * Turns a FilmError into the sentence shown to the user and an FFmpeg return code into text for
 * the log; the two functions share no state and can be called in any order.
 */
#include "platform/filmerror.h"

#include "core/filmrules.h"

extern "C" {
#include <libavutil/error.h>
}

namespace motra {

// There is no default label, so a compiler that checks enum switches can point out a new kind
// without a text; a value outside the list still reaches the general sentence at the end.
std::string FilmErrorText(FilmError kind) {
    switch (kind) {
    case FilmError::None:
        return "";
    case FilmError::FileNotFound:
        return "Die Datei wurde nicht gefunden.";
    case FilmError::IsFolder:
        return "Das ist ein Ordner, keine Filmdatei.";
    case FilmError::EmptyFile:
        return "Die Datei ist leer.";
    case FilmError::NotAFilm:
        return "Die Datei ist kein lesbarer Film (Format nicht erkannt oder beschädigt).";
    case FilmError::NoVideoStream:
        return "Die Datei enthält keine Videospur.";
    case FilmError::UnsupportedCodec:
        return "Das Videoformat dieses Films wird nicht unterstützt.";
    case FilmError::OutOfMemory:
        return "Nicht genug Speicher.";
    case FilmError::NoFrames:
        return "Der Film enthält keine Bilder.";
    case FilmError::NoReadableFrame:
        return "Der Film enthält kein lesbares Bild.";
    case FilmError::PictureTooLarge:
        // These limits are typed out, so they must be changed together with FilmDecoder::kMaxSide
        // and kMaxPixels.
        return "Die Bilder des Films sind zu groß (höchstens 8192 Bildpunkte je Seite und 64 Megapixel).";
    case FilmError::BrokenTimeStamps:
        return "Die Zeitangaben des Films sind beschädigt (weit mehr Bildpositionen als Bilder).";
    case FilmError::TooLong:
        // Built from the constant FilmIndex::Build compares against, so text and check stay in
        // step.
        return "Der Film ist zu lang (höchstens " + std::to_string(core::kMaxFilmLength) + " Bilder).";
    case FilmError::Unexpected:
        break;
    }
    return "Unbekannter Fehler beim Lesen des Films.";
}

std::string FfmpegMessage(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    // av_strerror returns a negative value for a code it has no description for; the number is
    // then kept for the log, so -12345 would give "FFmpeg-Fehler -12345".
    if (av_strerror(code, buf, sizeof buf) < 0) return "FFmpeg-Fehler " + std::to_string(code);
    return buf;
}

}  // namespace motra
