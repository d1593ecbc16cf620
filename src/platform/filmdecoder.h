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
#include <QImage>
#include <QSize>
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
    const QImage& Picture() const { return picture_; }

    long long DecodedFrames() const { return decoded_; }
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
    struct FrameFreer {
        void operator()(AVFrame* f) const;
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
    bool SeekTo(int packet);
    bool DecodeUntil(int picture, int packet);
    bool ReadVideoPacket();
    int IdentifyPacket();
    bool SendPacket(int idx);
    bool Convert(const AVFrame* frame);
    void ShowGrey();
    bool Intra() const { return ordering_ == DisplayOrdering::Decode && intraOnly_; }

    std::unique_ptr<AVFormatContext, FormatCloser> fmt_;
    std::unique_ptr<AVCodecContext, CodecFreer> dec_;
    std::unique_ptr<AVPacket, PacketFreer> pkt_;
    std::unique_ptr<AVFrame, FrameFreer> frame_;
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

    QImage picture_;
    QImage spare_;
    QSize size_;
    double frameRate_ = kFallbackFrameRate;
    long long decoded_ = 0;
};

}  // namespace motra
