#include "platform/mediaplayer.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <optional>

#include "platform/filmdecoder.h"
#include "platform/frameprefetch.h"
#include "platform/videodisplay.h"

namespace motra {
namespace {
std::function<void(int)>& SeekFault() {
    static std::function<void(int)> fault;
    return fault;
}
}  // namespace

void MediaPlayer::SetSeekFault(std::function<void(int frame)> fault) { SeekFault() = std::move(fault); }

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {
    playTimer_.setTimerType(Qt::PreciseTimer);
    connect(&playTimer_, &QTimer::timeout, this, &MediaPlayer::PlayTick);
}

MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::Open(const QString& fileName, QString* error) {
    Close();
    lastErrorDetail_.clear();
    FilmFailure failure;
    try {
        auto decoder = std::make_unique<FilmDecoder>();
        if (decoder->Open(QFile::encodeName(fileName).toStdString())) {
            decoder_ = std::move(decoder);
            fileName_ = fileName;
            position_ = 0;
            picture_ = decoder_->Picture();
            displayRect_ = QRect(QPoint(0, 0), decoder_->Size());
            const double fps = decoder_->FrameRate();
            playTimer_.setInterval(
                std::max(1, int(std::lround(1000.0 / (fps > 0 ? fps : FilmDecoder::kFallbackFrameRate)))));
            DrawCurrent();
            emit PositionChanged(0);
            return true;
        }
        failure = decoder->Failure();
    } catch (const std::bad_alloc& e) {
        failure = {FilmError::OutOfMemory, e.what()};
    } catch (const std::exception& e) {
        failure = {FilmError::Unexpected, e.what()};
    } catch (...) {
        failure = {FilmError::Unexpected, "an exception of unknown type"};
    }
    decoder_.reset();
    fileName_.clear();
    displayRect_ = QRect();
    if (failure.kind == FilmError::None) failure.kind = FilmError::Unexpected;
    // The user reads our own words; a library's (or the C++ library's) own
    // text is for the log.
    NoteFailure(fileName, failure.detail);
    if (error)
        *error = QStringLiteral("Der Film kann nicht geöffnet werden: ") +
                 QString::fromStdString(FilmErrorText(failure.kind));
    return false;
}

void MediaPlayer::Close() {
    // A playback that was running has ended: whoever waits for its end hears so.
    const bool wasPlaying = playing_;
    playTimer_.stop();
    playing_ = false;
    prefetch_.reset();
    decoder_.reset();
    picture_ = QImage();
    fileName_.clear();
    position_ = 0;
    playEnd_ = 0;
    displayRect_ = QRect();
    if (wasPlaying) emit Notify();
}

bool MediaPlayer::IsOpen() const { return decoder_ != nullptr; }

QString MediaPlayer::FileName() const { return fileName_; }

void MediaPlayer::SetDisplay(VideoDisplay* display) {
    if (displayGone_) disconnect(displayGone_);
    display_ = display;
    if (display_)
        displayGone_ = connect(display_, &QObject::destroyed, this, [this] { display_ = nullptr; });
    DrawCurrent();
}

void MediaPlayer::SetDisplayRect(const QRect& r) {
    displayRect_ = r;
    DrawCurrent();
}

int MediaPlayer::Length() const { return decoder_ ? decoder_->Length() : 0; }

int MediaPlayer::Position() const { return decoder_ ? position_ : 0; }

bool MediaPlayer::SetPosition(int frame) {
    if (!decoder_ || frame < 0 || frame > decoder_->Length()) return false;
    // A failure in the decoder leaves the frame shown before; the caller hears of it.
    const auto seek = [frame] { return "frame " + std::to_string(frame) + ": "; };
    try {
        if (SeekFault()) SeekFault()(frame);
        std::optional<QImage> ahead;
        // The frame on view is drawn again without asking the decoder (which may be
        // decoding ahead), the next one of a prefetched stretch is taken from it.
        if (prefetch_ && frame != position_) {
            if (frame == prefetch_->Next()) ahead = prefetch_->Take();
            if (!ahead || prefetch_->Done()) prefetch_.reset();
        }
        if (ahead) {
            picture_ = std::move(*ahead);
        } else if (frame != position_ || picture_.isNull()) {
            // The end of the film shows its last frame.
            if (!decoder_->Show(std::min(frame, decoder_->Length() - 1))) return false;
            picture_ = decoder_->Picture();
        }
    } catch (const std::exception& e) {
        NoteFailure(fileName_, seek() + e.what());
        return false;
    } catch (...) {
        NoteFailure(fileName_, seek() + "an exception of unknown type");
        return false;
    }
    position_ = frame;
    DrawCurrent();
    emit PositionChanged(position_);
    return true;
}

void MediaPlayer::NoteFailure(const QString& fileName, const std::string& detail) {
    lastErrorDetail_ = QString::fromLocal8Bit(detail.c_str());
    if (!lastErrorDetail_.isEmpty() && qEnvironmentVariableIsSet("MOTRA_FFMPEG_LOG"))
        qWarning("%s: %s", qPrintable(fileName), qPrintable(lastErrorDetail_));
}

void MediaPlayer::Prefetch(int from, int to) {
    StopPrefetch();
    if (!decoder_) return;
    to = std::min(to, decoder_->Length());
    // The frame on view needs no decoding.
    if (from == position_) ++from;
    if (from < 0 || from > to) return;
    try {
        prefetch_ = std::make_unique<FramePrefetch>(*decoder_, from, to);
    } catch (...) {
        // Without a thread of its own the player decodes each frame when asked.
    }
}

void MediaPlayer::StopPrefetch() { prefetch_.reset(); }

void MediaPlayer::DrawCurrent() {
    if (!display_ || !decoder_) return;
    // The surface follows the display's client area even before the display
    // was first shown (a hidden widget hears of its size only when shown).
    display_->Surface().Resize(display_->size());
    display_->Surface().DrawFrame(picture_, displayRect_);
    display_->SurfaceChanged();
}

void MediaPlayer::Play(int from, int to) {
    if (!decoder_) return;
    const int n = decoder_->Length();
    from = from < 0 ? position_ : std::min(from, n);
    to = to < 0 ? n : std::min(to, n);
    if (!SetPosition(from)) return;
    playEnd_ = to;
    playing_ = true;
    playTimer_.start();
}

void MediaPlayer::PlayTick() {
    if (!playing_ || !decoder_) {
        FinishPlay();
        return;
    }
    if (position_ >= playEnd_ || !SetPosition(position_ + 1) || position_ >= playEnd_) FinishPlay();
}

void MediaPlayer::FinishPlay() {
    const bool wasPlaying = playing_;
    playTimer_.stop();
    playing_ = false;
    if (wasPlaying) emit Notify();
}

void MediaPlayer::Stop() { FinishPlay(); }

MediaPlayer::Mode MediaPlayer::GetMode() const {
    if (playing_) return Mode::Playing;
    return decoder_ ? Mode::Stopped : Mode::NotReady;
}

double MediaPlayer::FrameRate() const { return decoder_ ? decoder_->FrameRate() : FilmDecoder::kFallbackFrameRate; }

QSize MediaPlayer::NaturalSize() const { return decoder_ ? decoder_->Size() : QSize(); }

long long MediaPlayer::DecodedFrames() const { return decoder_ ? decoder_->DecodedFrames() : 0; }

}  // namespace motra
