#pragma once
// What can keep a film from opening, and the one place its German text is
// written. The player reports the kind; FFmpeg's own words stay beside it for a
// log (see MediaPlayer::LastErrorDetail).
#include <string>

namespace motra {

enum class FilmError {
    None,
    FileNotFound,
    IsFolder,
    EmptyFile,
    NotAFilm,          // no container FFmpeg knows, or one broken beyond reading
    NoVideoStream,
    UnsupportedCodec,
    OutOfMemory,
    NoFrames,
    NoReadableFrame,   // frames there, but none of them decodes
    PictureTooLarge,   // larger than the player shows (see FilmDecoder::kMaxSide)
    BrokenTimeStamps,  // far more positions than frames (see FilmIndex::Build)
    TooLong,           // more positions than the position bar shows
    Unexpected,        // a failure of our own or a library's that has no kind above (keep it last)
};

struct FilmFailure {
    FilmError kind = FilmError::None;
    std::string detail;  // FFmpeg's (or another library's) own message, or empty: for a log only
};

// The text for the user (German, UTF-8), without the common lead-in.
std::string FilmErrorText(FilmError kind);

// FFmpeg's own text for one of its return codes.
std::string FfmpegMessage(int code);

}  // namespace motra
