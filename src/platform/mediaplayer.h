#pragma once
// The film player: opens an AVI film, seeks frame-exactly and synchronously, plays
// a stretch at the film's frame rate and draws each frame into its display target.
// Positions run 0 ... Length(); Length() is the end of the film and shows the last
// frame. Frame numbers come from an index built when the film is opened, never from
// the container's time stamps alone.
//
// A caller that will step through a stretch frame by frame (an analysis) may say
// so with Prefetch(): the next frames are then decoded in the background while
// the current one is searched. It changes no picture and no position: a seek
// anywhere else than the next frame of the stretch ends it, and the player
// decodes that frame itself, frame-exactly as always.
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace motra {

class VideoDisplay;
class FilmDecoder;
class FramePrefetch;

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class Mode { NotReady, Stopped, Playing };

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Opens the film (closing one already open). On failure returns false, leaves
    // no film open and puts a message for the user into *error.
    [[nodiscard]] bool Open(const QString& fileName, QString* error);
    void Close();
    bool IsOpen() const;
    // FFmpeg's or the C++ library's own words on the last failed Open() or seek
    // (for a log only; the message for the user is German), or empty. With
    // MOTRA_FFMPEG_LOG set they are also written to the log as they happen.
    QString LastErrorDetail() const { return lastErrorDetail_; }
    QString FileName() const;

    // Where frames are drawn; nullptr draws nowhere. Setting a display draws the
    // current frame into it at once.
    void SetDisplay(VideoDisplay* display);
    VideoDisplay* Display() const { return display_; }

    // Destination rectangle inside the display. Right after opening it is
    // (0, 0, natural width, natural height).
    QRect DisplayRect() const { return displayRect_; }
    void SetDisplayRect(const QRect& r);

    int Length() const;      // frames in the film (0 with no film)
    int Position() const;    // current position, 0 ... Length()
    // Seeks and returns when the frame is decoded and drawn. Outside 0 ... Length(),
    // with no film open, or when decoding fails (LastErrorDetail says why) it
    // changes nothing and returns false: the position and the picture shown stay.
    [[nodiscard]] bool SetPosition(int frame);
    [[nodiscard]] bool Next() { return SetPosition(Length()); }  // to the end
    [[nodiscard]] bool Previous() { return SetPosition(0); }     // to the start

    // Test seam: while set, every seek calls it first with the frame sought;
    // whatever it throws, the seek meets as a failure of the decoder.
    static void SetSeekFault(std::function<void(int frame)> fault);

    // The positions from ... to will be sought one after the other, each once:
    // decode them ahead. Ends with the stretch, at StopPrefetch(), or at a seek
    // anywhere else.
    void Prefetch(int from, int to);
    void StopPrefetch();

    // Plays from 'from' to 'to' at the film's frame rate, then emits Notify().
    // Play() with from = -1 plays from the current position to the end.
    void Play(int from = -1, int to = -1);
    void Stop();
    Mode GetMode() const;

    double FrameRate() const;   // frames per second as the film states it (25 if it names none)
    QSize NaturalSize() const;  // the film's picture size

    // Frames decoded since opening (also those decoded ahead); lets tests and
    // the benchmark see that a step to the next frame decodes one frame only.
    long long DecodedFrames() const;

signals:
    void Notify();              // a Play() reached its end (or was stopped)
    void PositionChanged(int);  // after every completed seek or played frame

private:
    void DrawCurrent();
    // Keeps a failure's own words for LastErrorDetail and, asked to, the log.
    void NoteFailure(const QString& fileName, const std::string& detail);
    void PlayTick();
    void FinishPlay();

    std::unique_ptr<FilmDecoder> decoder_;
    // Ended before the decoder goes: while it runs, the decoder is its thread's.
    std::unique_ptr<FramePrefetch> prefetch_;
    QImage picture_;  // the picture of position_
    QString fileName_;
    QString lastErrorDetail_;
    VideoDisplay* display_ = nullptr;
    QMetaObject::Connection displayGone_;  // forgets a display that is destroyed
    QRect displayRect_;
    int position_ = 0;
    int playEnd_ = 0;
    bool playing_ = false;
    QTimer playTimer_;
};

}  // namespace motra
