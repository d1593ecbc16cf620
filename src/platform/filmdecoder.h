#pragma once
// Frame-exact access to the first video stream of a film, for the film player.
//
// Opening reads every packet of the stream once and builds a FilmIndex from the
// container's stamps and the codec parser's picture types (and, for H.264, its
// picture order counts): no picture is decoded to learn the order. Frames are
// counted in the film's frame slots: a dropped frame keeps its slot and shows the
// picture before it, a frame that does not decode keeps its number and shows the
// last good picture before it, or grey when there is none. The picture size is
// the decoded frame's own, never the header's alone.
//
// It decodes with FFmpeg's threads (DecoderThreads()); only the frames asked for
// are taken from the decoder, so a step to the next frame takes one frame. One
// thread at a time may use it, except that the two halves of Show() may run in
// two (see Locate()). A picture it handed out keeps its pixels, however far it
// decodes on, for as long as anyone holds it.
#include <QImage>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/filmerror.h"
#include "platform/filmindex.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwsContext;

namespace motra {

class FilmDecoder {
public:
    // Largest picture shown: a side of 8192, 64 megapixels.
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 64LL * 1024 * 1024;
    // The rate used when the film names none.
    static constexpr double kFallbackFrameRate = 25.0;

    // Where the display order of a codec that reorders pictures comes from: the
    // picture headers (no decoding), or one decode of the whole film at open.
    // The decode is the way for codecs whose headers say nothing (it is what
    // the benchmark compares against, and what the tests check the headers by).
    enum class OrderSource { PictureHeaders, Decoding };

    // The threads a decoder uses: FFmpeg's frame threads where the codec has them,
    // else its slice threads, one per core up to eight.
    static int DecoderThreads();
    // Sets a decoder up to decode with those threads (before it is opened), as
    // the player's own decoder is; the benchmark's plain loop uses it too.
    static void UseDecoderThreads(AVCodecContext* decoder);

    explicit FilmDecoder(OrderSource source = OrderSource::PictureHeaders);
    ~FilmDecoder();
    FilmDecoder(const FilmDecoder&) = delete;
    FilmDecoder& operator=(const FilmDecoder&) = delete;

    // Opens the film and shows its first frame. On failure returns false and
    // Failure() says why; the object is then unusable.
    bool Open(const std::string& path);
    const FilmFailure& Failure() const { return failure_; }

    int Length() const { return index_.Length(); }
    double FrameRate() const { return frameRate_; }
    QSize Size() const { return size_; }

    // Makes frame n (0 ... Length() - 1) the current picture: its own, or when
    // it does not decode the last good one before it, or grey. False only for
    // an n outside the film.
    bool Show(int n);
    int Shown() const { return shownSlot_; }
    // The current frame, RGB32 at the film's natural size.
    const QImage& Picture() const;

    // Show() in two halves, for a thread that decodes ahead and one that turns
    // the frames into pictures: Locate(n) decodes frame n as Show(n) does and
    // LocatedFrame() hands out that frame (none: grey); Present() makes a
    // handed-out frame the current picture. Present() may run in one thread
    // while the other two run in another; Show() and nothing else meanwhile.
    struct FrameFreer {
        void operator()(AVFrame* f) const;
    };
    using FrameRef = std::unique_ptr<AVFrame, FrameFreer>;
    bool Locate(int n);
    FrameRef LocatedFrame() const;
    // The picture of the frame (grey for none); a null picture when it cannot
    // be made.
    QImage Present(const AVFrame* frame);

    // May be read from any thread.
    long long DecodedFrames() const { return decoded_.load(std::memory_order_relaxed); }
    const FilmIndex& Index() const { return index_; }

private:
    struct FormatCloser {
        void operator()(AVFormatContext* f) const;
    };
    struct CodecFreer {
        void operator()(AVCodecContext* c) const;
    };
    struct PacketFreer {
        void operator()(AVPacket* p) const;
    };
    struct ScalerFreer {
        void operator()(SwsContext* s) const;
    };

    bool Fail(FilmError kind, int ffmpegCode = 0);
    bool SlotsFit(SlotCount count);
    bool ReadIndex();
    bool LearnOrderByDecoding();
    bool ShowPicture(int picture);
    bool CanContinueTo(int picture, int packet) const;
    int NextUsablePacket(int packet) const;
    bool SeekTo(int packet);
    bool DecodeUntil(int picture, int packet);
    bool ReadVideoPacket();
    int IdentifyPacket();
    bool SendPacket(int idx);
    bool FrameFits(const AVFrame* frame);
    bool Convert(const AVFrame* frame);
    QImage* FreeBuffer();
    void LocateGrey();
    void PresentLocated();
    bool Intra() const { return ordering_ == DisplayOrdering::Decode && intraOnly_; }

    std::unique_ptr<AVFormatContext, FormatCloser> fmt_;
    std::unique_ptr<AVCodecContext, CodecFreer> dec_;
    std::unique_ptr<AVPacket, PacketFreer> pkt_;
    std::unique_ptr<AVFrame, FrameFreer> frame_;
    FrameRef located_;  // the frame of shownPacket_
    std::unique_ptr<SwsContext, ScalerFreer> sws_;
    // What the scaler was last set up for.
    int swsFormat_ = -1;
    QSize swsSize_;
    int swsColourspace_ = -1;
    int swsRange_ = -1;
    int stream_ = -1;
    bool intraOnly_ = false;
    DisplayOrdering ordering_ = DisplayOrdering::Decode;
    bool trustKeys_ = true;
    OrderSource orderSource_ = OrderSource::PictureHeaders;
    bool packedFrames_ = false;  // MPEG-4 with B-frames packed into the packet before
    bool stampsCount_ = true;    // the stamps count in a frame rate's units (else: one position per packet)
    FilmFailure failure_;

    FilmIndex index_;
    std::vector<int64_t> seekStamp_;                    // per packet, in stream units
    std::unordered_map<int64_t, int> posToPacket_;
    std::map<int, std::vector<uint8_t>> palettes_;    // packet -> palette it brings
    std::vector<bool> broken_;                        // per packet: does not decode

    // Decoding state.
    bool streamValid_ = false;   // the decoder continues right after the shown picture
    bool drained_ = false;       // end of stream was sent to the decoder
    bool checkLanding_ = false;  // the next packet read is the first after a seek
    int seekTarget_ = 0;
    int sendFrom_ = 0;           // packets before this one are read but not decoded
    int expectedNext_ = 0;
    int paletteSent_ = -1;       // the packet whose palette the decoder has
    int lastSent_ = -1;          // the last packet sent since the seek
    int shownPacket_ = -1;       // -1: grey, or nothing yet
    int shownPicture_ = -1;
    int shownSlot_ = -1;
    bool tooLarge_ = false;      // a decoded picture was larger than the limits

    // The pictures handed out, the current one among them: a buffer is written
    // again only when no one else holds it (no copy of pixels about to be
    // overwritten, nor a new buffer for every frame).
    static constexpr size_t kBuffers = 10;
    std::vector<QImage> buffers_;
    int current_ = -1;          // in buffers_, -1: none yet
    int presentedPacket_ = -2;  // whose picture the current one is: -1 grey, -2 none
    QSize size_;
    double frameRate_ = kFallbackFrameRate;
    bool frameThreads_ = false;  // pictures come out a few packets after they went in
    std::atomic<long long> decoded_{0};
};

}  // namespace motra
