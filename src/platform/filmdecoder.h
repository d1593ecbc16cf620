#pragma once
// Frame-exact access to the first video stream of a film, for the film player.
//
// Opening reads every packet of the stream once and builds an index: packets in
// decode order (byte position, key flag) and, for every frame in display order,
// the packet it comes from. Codecs that may show frames in another order than
// they are decoded are decoded once at open to learn that order: each packet
// carries its own decode number as its time stamp, the decoder hands the stamp
// back on the picture made from it. The container's own time stamps are never
// used to count frames (AVI films with B-frames carry decode-order stamps).
#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwsContext;

namespace motra {

class FilmDecoder {
public:
    FilmDecoder();
    ~FilmDecoder();
    FilmDecoder(const FilmDecoder&) = delete;
    FilmDecoder& operator=(const FilmDecoder&) = delete;

    // Opens the film and decodes its first frame. On failure returns false with a
    // reason for the user (German, UTF-8) in *reason; the object is then unusable.
    bool Open(const std::string& path, std::string* reason);

    int Length() const { return int(displayToPacket_.size()); }
    double FrameRate() const { return frameRate_; }
    QSize Size() const { return size_; }

    // Makes frame n (0 ... Length() - 1) the current picture. Returns false when
    // the frame cannot be decoded; the picture then stays what it was.
    bool Show(int n);
    int Shown() const { return shownDisplay_; }
    // The current frame, RGB32 at the film's natural size.
    const QImage& Picture() const { return picture_; }

    long long DecodedFrames() const { return decoded_; }

private:
    struct PacketEntry {
        int64_t pos = -1;
        int64_t dts = 0;
        int size = 0;
        bool key = false;
        bool usable = false;  // not empty and read whole
    };
    struct SeekPoint {
        int display;  // where the key frame's own picture is shown
        int packet;
    };

    void Reset();
    bool BuildIndex(std::string* reason);
    const SeekPoint* SeekPointFor(int n, int packet) const;
    bool CanContinueTo(int n, int packet) const;
    bool SeekTo(int packet);
    bool DecodeUntil(int n, int packet);
    bool ReadVideoPacket();
    int IdentifyPacket();
    bool Convert(const AVFrame* frame);

    AVFormatContext* fmt_ = nullptr;
    AVCodecContext* dec_ = nullptr;
    AVPacket* pkt_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* sws_ = nullptr;
    // What the scaler was last set up for.
    int swsFormat_ = -1;
    QSize swsSize_;
    int swsColourspace_ = -1;
    int swsRange_ = -1;
    int stream_ = -1;
    bool intraOnly_ = false;

    std::vector<PacketEntry> packets_;           // decode order
    std::unordered_map<int64_t, int> posToPacket_;
    std::vector<int> displayToPacket_;          // display order
    std::vector<int> packetToDisplay_;          // first display index, -1 if never shown
    std::vector<SeekPoint> seekPoints_;         // ascending display

    // Decoding state.
    bool streamValid_ = false;   // the decoder continues right after the shown frame
    bool drained_ = false;       // end of stream was sent to the decoder
    bool checkLanding_ = false;  // the next packet read is the first after a seek
    int seekTarget_ = 0;
    int sendFrom_ = 0;           // packets before this one are read but not decoded
    int expectedNext_ = 0;
    int shownPacket_ = -1;
    int shownDisplay_ = -1;

    QImage picture_;
    QImage spare_;
    QSize size_;
    double frameRate_ = 25;
    long long decoded_ = 0;
};

}  // namespace motra
