// Films as classrooms really have them: dropped frames, their own frame rate,
// 8-bit palettes, lying headers, damaged frames and broken indexes. Each film is
// made here, and every position the player shows is checked against FFmpeg's own
// decode of the film, frame by frame in time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/fixturefilm.h"
#include "platform/filmdecoder.h"
#include "platform/mediaplayer.h"
#include "platform/videodisplay.h"

// Allocation failures on demand, as when memory runs out: while armed, the n-th
// allocation from now on fails (for the test of the messages below).
static std::atomic<long> g_allocations{0};
static std::atomic<long> g_allocationsUntilFailure{0};  // 0: none fails

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_allocationsUntilFailure.load(std::memory_order_relaxed) > 0 && g_allocationsUntilFailure.fetch_sub(1) == 1)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using motra::MediaPlayer;
using motra::VideoDisplay;
namespace fx = motra::fixtures;

namespace {

QTemporaryDir& Dir() {
    static QTemporaryDir dir;
    return dir;
}

std::string PathFor(const std::string& name) { return (Dir().path() + "/" + QString::fromStdString(name) + ".avi").toStdString(); }

// Resident memory of this process in kB.
long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// FFmpeg's plain decode of the film, each picture placed at the slot its time
// stamp names; a slot without a picture of its own shows the one before it. A
// null image: no picture yet.
std::vector<QImage> DecodeByTime(const std::string& path, double fps, int slotCount) {
    std::vector<QImage> bySlot(static_cast<size_t>(slotCount));
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return bySlot;
    const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, fmt->streams[vs]->codecpar);
    dec->thread_count = 1;
    // A header patched to a huge size: the pictures' own size decides.
    if (dec->width > 8192 || dec->height > 8192) dec->width = dec->height = dec->coded_width = dec->coded_height = 0;
    avcodec_open2(dec, codec, nullptr);
    const AVRational tb = fmt->streams[vs]->time_base;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* sws = nullptr;
    auto drain = [&] {
        while (avcodec_receive_frame(dec, frame) == 0) {
            const int64_t ts = frame->best_effort_timestamp;
            const int slot = int(std::lround(double(ts) * av_q2d(tb) * fps));
            if (slot >= 0 && slot < slotCount) {
                QImage img(frame->width, frame->height, QImage::Format_RGB32);
                sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format),
                                           frame->width, frame->height, AV_PIX_FMT_RGB32, SWS_POINT, nullptr,
                                           nullptr, nullptr);
                uint8_t* dst[4] = {img.bits(), nullptr, nullptr, nullptr};
                int stride[4] = {int(img.bytesPerLine()), 0, 0, 0};
                sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
                bySlot[size_t(slot)] = img;
            }
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == vs) avcodec_send_packet(dec, pkt);
        av_packet_unref(pkt);
        drain();
    }
    avcodec_send_packet(dec, nullptr);
    drain();
    for (size_t i = 1; i < bySlot.size(); ++i)
        if (bySlot[i].isNull()) bySlot[i] = bySlot[i - 1];
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return bySlot;
}

int StampOf(const QImage& img) {
    if (img.isNull()) return -2;
    return fx::ReadStampedFrameNumber(img.constBits(), int(img.bytesPerLine()), img.width(), img.height());
}

// Mean difference per channel of two pictures of the same size (255 if they differ in size).
double MeanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x])) +
                   std::abs(qBlue(ra[x]) - qBlue(rb[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

bool IsPlainGrey(const QImage& img) {
    if (img.isNull()) return false;
    const QRgb first = img.pixel(0, 0);
    if (qRed(first) != qGreen(first) || qGreen(first) != qBlue(first) || qRed(first) < 64 || qRed(first) > 192)
        return false;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            if (img.pixel(x, y) != first) return false;
    return true;
}

struct FaultFilm {
    const char* name;
    // Writes the film to 'path'.
    std::function<bool(const std::string& path)> make;
    int length;          // frame slotCount of the film
    double fps;          // the rate the film was written at
    QSize size;          // the pictures' own size
    // Positions whose picture is no film picture at all: a grey one.
    std::vector<int> grey;
    // Positions whose stamp is known (the reference decode cannot place them).
    std::map<int, int> stampAt;
};

void PrintTo(const FaultFilm& f, std::ostream* os) { *os << f.name; }

fx::FixtureSpec SmallSpec(const std::string& path, const char* codec, int frames) {
    fx::FixtureSpec s;
    s.path = path;
    s.codec = codec;
    s.width = 160;
    s.height = 120;
    s.frames = frames;
    s.radius = 8;
    s.texture = false;
    s.gradient = true;
    return s;
}

bool Write(const fx::FixtureSpec& s) {
    std::string error;
    const bool ok = fx::WriteFixtureFilm(s, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

const std::vector<int> kDropped = {10, 11, 12, 30, 31, 45, 50};

const FaultFilm kFaultFilms[] = {
    {"dropped_frames_mjpeg",
     [](const std::string& path) {
         fx::FixtureSpec s = SmallSpec(path, "mjpeg", 60);
         s.dropped = kDropped;
         return Write(s);
     },
     60, 25, {160, 120}, {}, {{10, 9}, {12, 9}, {13, 13}, {31, 29}, {45, 44}, {59, 59}}},
    {"dropped_frames_mpeg4",
     [](const std::string& path) {
         fx::FixtureSpec s = SmallSpec(path, "mpeg4", 60);
         s.gop = 12;
         s.dropped = kDropped;
         return Write(s);
     },
     60, 25, {160, 120}, {}, {{11, 9}, {13, 13}, {30, 29}, {50, 49}, {51, 51}}},
    {"ten_frames_per_second",
     [](const std::string& path) {
         fx::FixtureSpec s = SmallSpec(path, "mjpeg", 20);
         s.fps = 10;
         return Write(s);
     },
     20, 10, {160, 120}, {}, {{0, 0}, {19, 19}}},
    {"palette_rawvideo",
     [](const std::string& path) {
         fx::FixtureSpec s = SmallSpec(path, "rawvideo_pal8", 30);
         s.paletteChangeAt = 15;
         return Write(s);
     },
     30, 25, {160, 120}, {}, {{0, 0}, {14, 14}, {15, 15}, {29, 29}}},
    {"palette_msrle",
     [](const std::string& path) {
         fx::FixtureSpec s = SmallSpec(path, "msrle", 30);
         s.texture = true;
         return Write(s);
     },
     30, 25, {160, 120}, {}, {{0, 0}, {29, 29}}},
    {"header_claims_16000x16000",
     [](const std::string& path) {
         return Write(SmallSpec(path, "mjpeg", 30)) && fx::PatchAviPictureSize(path, 16000, 16000);
     },
     30, 25, {160, 120}, {}, {{0, 0}, {29, 29}}},
    {"first_frame_damaged",
     [](const std::string& path) {
         return Write(SmallSpec(path, "mjpeg", 30)) && fx::DamageAviVideoChunk(path, 0, 7);
     },
     30, 25, {160, 120}, {0}, {{1, 1}, {29, 29}}},
    {"index_size_wrong",
     [](const std::string& path) {
         return Write(SmallSpec(path, "mjpeg", 30)) && fx::PatchAviIndexSize(path, 3, 2);
     },
     30, 25, {160, 120}, {}, {{0, 0}, {29, 29}}},
};

class FaultFilmTest : public ::testing::TestWithParam<FaultFilm> {};

TEST_P(FaultFilmTest, EveryPositionShowsThePictureOfItsTime) {
    const FaultFilm& f = GetParam();
    const std::string path = PathFor(f.name);
    ASSERT_TRUE(f.make(path));
    const std::vector<QImage> reference = DecodeByTime(path, f.fps, f.length);

    MediaPlayer player;
    VideoDisplay display;
    const long before = ResidentKb();
    QElapsedTimer clock;
    clock.start();
    QString error;
    ASSERT_TRUE(player.Open(QString::fromStdString(path), &error)) << error.toStdString();
    EXPECT_LT(clock.elapsed(), 2000);
    // A film of 160 x 120 holds a few pictures of 77 kB, whatever its header says.
    EXPECT_LT(ResidentKb() - before, 40 * 1024);
    EXPECT_EQ(player.Length(), f.length);
    EXPECT_DOUBLE_EQ(player.FrameRate(), f.fps);
    EXPECT_EQ(player.NaturalSize(), f.size);
    display.resize(player.NaturalSize());
    player.SetDisplay(&display);

    auto check = [&](int n) {
        SCOPED_TRACE("position " + std::to_string(n));
        ASSERT_TRUE(player.SetPosition(n));
        const QImage& shown = display.Surface().Picture();
        const int slot = std::min(n, f.length - 1);
        if (std::find(f.grey.begin(), f.grey.end(), slot) != f.grey.end()) {
            EXPECT_TRUE(IsPlainGrey(shown));
            return;
        }
        EXPECT_FALSE(IsPlainGrey(shown));
        auto known = f.stampAt.find(slot);
        if (known != f.stampAt.end()) {
            EXPECT_EQ(StampOf(shown), known->second);
        }
        const QImage& want = reference[size_t(slot)];
        ASSERT_FALSE(want.isNull());
        if (StampOf(want) >= 0) {
            EXPECT_EQ(StampOf(shown), StampOf(want));
        } else {
            EXPECT_LT(MeanDifference(shown, want), 3.0);
        }
        // Never black: a palette that did not reach the decoder draws black.
        EXPECT_LT(MeanDifference(shown, want), 8.0);
    };
    // Forward, backward, and jumping about (a palette must survive every seek).
    for (int n = 0; n <= f.length; ++n) check(n);
    for (int n = f.length; n >= 0; n -= 3) check(n);
    for (int n : {f.length / 2, 1, f.length - 1, 0, f.length / 3, f.length}) check(n);
}

INSTANTIATE_TEST_SUITE_P(Films, FaultFilmTest, ::testing::ValuesIn(kFaultFilms),
                         [](const ::testing::TestParamInfo<FaultFilm>& i) { return std::string(i.param.name); });

// A header that lies about the film: the frames keep their number, and the
// film opens within 2 s and a little memory, or is refused with a German reason.
struct HeaderLie {
    const char* name;
    std::vector<std::pair<fx::AviHeaderField, uint32_t>> fields;
    int length;  // 0: refused
    double fps;  // the rate the player goes by
    motra::FilmError refusal = motra::FilmError::None;
};

void PrintTo(const HeaderLie& h, std::ostream* os) { *os << h.name; }

using F = fx::AviHeaderField;
const HeaderLie kHeaderLies[] = {
    // Rates no film has: one position per frame, at the usual rate.
    {"scale_1000_rate_1", {{F::StreamScale, 1000}, {F::StreamRate, 1}}, 60, 25},
    {"scale_67108865_rate_25", {{F::StreamScale, 67108865}}, 60, 25},
    {"scale_2147483647", {{F::StreamScale, 0x7FFFFFFF}}, 60, 25},
    {"scale_4294967295", {{F::StreamScale, 0xFFFFFFFF}}, 60, 25},
    {"scale_1_rate_2147483647", {{F::StreamScale, 1}, {F::StreamRate, 0x7FFFFFFF}}, 60, 25},
    {"scale_1_rate_1000000", {{F::StreamScale, 1}, {F::StreamRate, 1000000}}, 60, 25},
    {"scale_0", {{F::StreamScale, 0}}, 60, 25},
    {"rate_0", {{F::StreamRate, 0}}, 60, 25},
    // A slow rate is a rate: a time-lapse film.
    {"scale_1_rate_1", {{F::StreamScale, 1}, {F::StreamRate, 1}}, 60, 1},
    {"length_0", {{F::StreamLength, 0}}, 60, 25},
    // Positions follow the stamps, and these put the first frame 40 s in:
    // far more positions than frames.
    {"start_1000", {{F::StreamStart, 1000}}, 0, 25, motra::FilmError::BrokenTimeStamps},
    {"length_4294967295", {{F::StreamLength, 0xFFFFFFFF}}, 60, 25},
    {"frame_count_4294967295", {{F::MainFrameCount, 0xFFFFFFFF}}, 60, 25},
    {"frame_period_0", {{F::MainMicroSecPerFrame, 0}}, 60, 25},
    {"frame_period_4294967295", {{F::MainMicroSecPerFrame, 0xFFFFFFFF}}, 60, 25},
    {"stream_buffer_4294967295", {{F::StreamBufferSize, 0xFFFFFFFF}}, 60, 25},
    {"stream_buffer_2147483647", {{F::StreamBufferSize, 0x7FFFFFFF}}, 60, 25},
    {"main_buffer_4294967295", {{F::MainBufferSize, 0xFFFFFFFF}}, 60, 25},
    {"streams_0", {{F::MainStreamCount, 0}}, 60, 25},
    {"streams_100", {{F::MainStreamCount, 100}}, 60, 25},
    {"streams_4294967295", {{F::MainStreamCount, 0xFFFFFFFF}}, 60, 25},
    {"width_0", {{F::FrameWidth, 0}}, 60, 25},
    {"width_4294967295", {{F::FrameWidth, 0xFFFFFFFF}}, 60, 25},
    {"height_minus_120", {{F::FrameHeight, uint32_t(-120)}}, 60, 25},
    {"size_65535x65535", {{F::FrameWidth, 65535}, {F::FrameHeight, 65535}}, 60, 25},
};

class HeaderLieTest : public ::testing::TestWithParam<HeaderLie> {};

TEST_P(HeaderLieTest, FramesKeepTheirNumbers) {
    const HeaderLie& h = GetParam();
    const std::string path = PathFor(std::string("lie_") + h.name);
    ASSERT_TRUE(Write(SmallSpec(path, "mjpeg", 60)));
    for (const auto& [field, value] : h.fields) ASSERT_TRUE(fx::PatchAviHeader(path, field, value));

    MediaPlayer player;
    VideoDisplay display;
    const long before = ResidentKb();
    QElapsedTimer clock;
    clock.start();
    QString error;
    const bool opened = player.Open(QString::fromStdString(path), &error);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_LT(ResidentKb() - before, 40 * 1024);
    if (h.length == 0) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(error.toStdString(), "Der Film kann nicht geöffnet werden: " + motra::FilmErrorText(h.refusal));
        return;
    }
    ASSERT_TRUE(opened) << error.toStdString();
    EXPECT_EQ(player.Length(), h.length);
    EXPECT_DOUBLE_EQ(player.FrameRate(), h.fps);
    EXPECT_EQ(player.NaturalSize(), QSize(160, 120));
    display.resize(player.NaturalSize());
    player.SetDisplay(&display);
    for (int n : {0, 1, 30, 59, 60, 7}) {
        ASSERT_TRUE(player.SetPosition(n));
        EXPECT_EQ(StampOf(display.Surface().Picture()), std::min(n, 59)) << "position " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Films, HeaderLieTest, ::testing::ValuesIn(kHeaderLies),
                         [](const ::testing::TestParamInfo<HeaderLie>& i) { return std::string(i.param.name); });

// Whatever fails inside the player (here: memory, at each allocation in turn),
// the user is told in German; the C++ library's own text goes to the log only.
TEST(FilmMessages, AFailedAllocationIsToldInGerman) {
    const std::string path = PathFor("allocations");
    ASSERT_TRUE(Write(SmallSpec(path, "mjpeg", 12)));
    MediaPlayer player;
    QString error;
    const long before = g_allocations.load();
    ASSERT_TRUE(player.Open(QString::fromStdString(path), &error)) << error.toStdString();
    const long allocations = g_allocations.load() - before;
    ASSERT_GT(allocations, 20);
    int refused = 0;
    for (long n = 1; n <= allocations; n += std::max(1L, allocations / 200)) {
        g_allocationsUntilFailure = n;
        const bool opened = player.Open(QString::fromStdString(path), &error);
        g_allocationsUntilFailure = 0;
        if (opened) {
            EXPECT_EQ(player.Length(), 12) << "allocation " << n;
            continue;
        }
        ++refused;
        EXPECT_EQ(error.toStdString(), "Der Film kann nicht geöffnet werden: Nicht genug Speicher.")
            << "allocation " << n;
        EXPECT_EQ(player.LastErrorDetail().toStdString(), "std::bad_alloc");
        EXPECT_FALSE(player.IsOpen());
    }
    EXPECT_GT(refused, 0);
    // Nothing of a failed attempt stays behind.
    EXPECT_TRUE(player.Open(QString::fromStdString(path), &error)) << error.toStdString();
    EXPECT_EQ(player.Length(), 12);
}

// A seek that fails inside the player (here: the C++ library's exceptions, as
// the decoder would throw them) says so: the position and the picture stay where
// they were, the failure's own text is there for the log, and the player goes on.
TEST(FilmMessages, AFailedSeekSaysSoAndKeepsThePosition) {
    const std::string path = PathFor("seekfaults");
    ASSERT_TRUE(Write(SmallSpec(path, "mjpeg", 12)));
    MediaPlayer player;
    VideoDisplay display;
    display.resize(160, 120);
    player.SetDisplay(&display);
    QString error;
    ASSERT_TRUE(player.Open(QString::fromStdString(path), &error)) << error.toStdString();
    ASSERT_TRUE(player.SetPosition(5));
    const struct {
        std::function<void()> fault;
        const char* detail;
    } faults[] = {
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw std::runtime_error("kaputt"); }, "kaputt"},
        {[] { throw 7; }, "unknown"},
    };
    for (const auto& f : faults) {
        MediaPlayer::SetSeekFault([&f](int) { f.fault(); });
        EXPECT_FALSE(player.SetPosition(9)) << f.detail;
        MediaPlayer::SetSeekFault(nullptr);
        EXPECT_EQ(player.Position(), 5) << f.detail;
        EXPECT_EQ(StampOf(display.Surface().Picture()), 5) << f.detail;
        EXPECT_NE(player.LastErrorDetail().toStdString().find(f.detail), std::string::npos)
            << player.LastErrorDetail().toStdString();
    }
    ASSERT_TRUE(player.SetPosition(9));
    EXPECT_EQ(StampOf(display.Surface().Picture()), 9);
}

// A B-frame the decoder cannot read keeps its place: the position shows the
// picture before it, and every later position its own picture.
TEST(DamagedFilm, UnreadableBFrameKeepsTheNumbering) {
    const std::string path = PathFor("mpeg4_damaged_bframe");
    fx::FixtureSpec s = SmallSpec(path, "mpeg4", 40);
    s.gop = 12;
    s.bframes = 2;
    ASSERT_TRUE(Write(s));
    // Decode order I0 P3 B1 B2 P6 B4 B5 ...: chunk 5 is the B-frame shown at 4.
    ASSERT_TRUE(fx::DamageAviVideoChunkStart(path, 5, 12, 3));
    MediaPlayer player;
    VideoDisplay display;
    QString error;
    ASSERT_TRUE(player.Open(QString::fromStdString(path), &error)) << error.toStdString();
    EXPECT_EQ(player.Length(), 40);
    display.resize(player.NaturalSize());
    player.SetDisplay(&display);
    auto stamp = [&] { return StampOf(display.Surface().Picture()); };
    for (int n = 0; n < 40; ++n) {
        ASSERT_TRUE(player.SetPosition(n));
        EXPECT_EQ(stamp(), n == 4 ? 3 : n) << "forward to " << n;
    }
    for (int n : {4, 20, 4, 5, 3, 4}) {
        ASSERT_TRUE(player.SetPosition(n));
        EXPECT_EQ(stamp(), n == 4 ? 3 : n) << "seek to " << n;
    }
}

// The player's own play button plays a film at the rate it was recorded at.
TEST(FilmRate, PlaysAtTheFilmsOwnRate) {
    const std::string path = PathFor("rate10_play");
    fx::FixtureSpec s = SmallSpec(path, "mjpeg", 12);
    s.fps = 10;
    ASSERT_TRUE(Write(s));
    MediaPlayer player;
    QString error;
    ASSERT_TRUE(player.Open(QString::fromStdString(path), &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(player.FrameRate(), 10.0);
    int notified = 0;
    QObject::connect(&player, &MediaPlayer::Notify, [&] { ++notified; });
    QElapsedTimer clock;
    clock.start();
    player.Play(0, 5);
    while (!notified && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(notified, 1);
    // Five steps at 10 frames/s: 500 ms (at 25 frames/s it would be 200 ms).
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(player.Position(), 5);
}

// Frames wider than the player shows are refused by their own size, with a
// reason, before a picture is made for them.
TEST(FilmSize, PicturesBeyondTheLimitAreRefusedWithTheirReason) {
    const std::string path = PathFor("too_wide");
    fx::FixtureSpec s = SmallSpec(path, "mjpeg", 2);
    s.width = 8208;
    s.height = 16;
    s.stampNumber = false;
    s.radius = 0;
    ASSERT_TRUE(Write(s));
    MediaPlayer player;
    QString error;
    const long before = ResidentKb();
    EXPECT_FALSE(player.Open(QString::fromStdString(path), &error));
    EXPECT_EQ(error, QString::fromUtf8("Der Film kann nicht geöffnet werden: Die Bilder des Films sind zu groß "
                                       "(höchstens 8192 Bildpunkte je Seite und 64 Megapixel)."));
    EXPECT_LT(ResidentKb() - before, 40 * 1024);
    EXPECT_FALSE(player.IsOpen());
}

// The order read from the picture headers is the order the decoder shows, for
// every kind of group the fixture writer makes; and both ways show the same
// picture at every position.
struct OrderFilm {
    const char* name;
    const char* codec;
    int gop, bframes;
    bool closedGop;
};

void PrintTo(const OrderFilm& f, std::ostream* os) { *os << f.name; }

const OrderFilm kOrderFilms[] = {
    {"mpeg4_p_only", "mpeg4", 10, 0, false},
    {"mpeg4_b2_open", "mpeg4", 10, 2, false},
    {"mpeg4_b3_closed", "mpeg4", 12, 3, true},
    {"h264_p_only", "libx264", 10, 0, true},
    {"h264_b2_open", "libx264", 10, 2, false},
    {"h264_b3_closed", "libx264", 12, 3, true},
};

class DisplayOrder : public ::testing::TestWithParam<OrderFilm> {};

TEST_P(DisplayOrder, HeadersAgreeWithTheDecoder) {
    const OrderFilm& o = GetParam();
    const std::string path = PathFor(std::string("order_") + o.name);
    fx::FixtureSpec s = SmallSpec(path, o.codec, 37);
    s.gop = o.gop;
    s.bframes = o.bframes;
    s.closedGop = o.closedGop;
    ASSERT_TRUE(Write(s));
    motra::FilmDecoder byHeaders(motra::FilmDecoder::OrderSource::PictureHeaders);
    motra::FilmDecoder byDecoding(motra::FilmDecoder::OrderSource::Decoding);
    ASSERT_TRUE(byHeaders.Open(path));
    ASSERT_TRUE(byDecoding.Open(path));
    // Opening by the headers decodes the first picture only.
    EXPECT_EQ(byHeaders.DecodedFrames(), 1);
    const motra::FilmIndex& a = byHeaders.Index();
    const motra::FilmIndex& b = byDecoding.Index();
    ASSERT_EQ(a.Pictures(), b.Pictures());
    ASSERT_EQ(byHeaders.Length(), 37);
    ASSERT_EQ(byDecoding.Length(), 37);
    for (int d = 0; d < a.Pictures(); ++d) EXPECT_EQ(a.PacketOfPicture(d), b.PacketOfPicture(d)) << d;
    std::vector<int> keysA, keysB;
    for (const auto& sp : a.SeekPoints()) keysA.push_back(sp.packet);
    for (const auto& sp : b.SeekPoints()) keysB.push_back(sp.packet);
    EXPECT_EQ(keysA, keysB);
    for (int n : {36, 0, 17, 18, 5, 30, 29, 11, 12, 13}) {
        ASSERT_TRUE(byHeaders.Show(n));
        ASSERT_TRUE(byDecoding.Show(n));
        EXPECT_EQ(StampOf(byHeaders.Picture()), n);
        EXPECT_EQ(StampOf(byDecoding.Picture()), n);
    }
}

INSTANTIATE_TEST_SUITE_P(Films, DisplayOrder, ::testing::ValuesIn(kOrderFilms),
                         [](const ::testing::TestParamInfo<OrderFilm>& i) { return std::string(i.param.name); });

// A film whose encoder says it packs B-frames into the packet before holds
// more than one picture header in a packet: its order is learnt by decoding,
// and every position still shows its own picture.
TEST(DisplayOrderPacked, IsLearntByDecoding) {
    const std::string path = PathFor("mpeg4_tagged_packed");
    fx::FixtureSpec s = SmallSpec(path, "mpeg4", 30);
    s.gop = 10;
    s.bframes = 2;
    ASSERT_TRUE(Write(s));
    ASSERT_TRUE(fx::TagAsPackedFrames(path));
    motra::FilmDecoder decoder;
    ASSERT_TRUE(decoder.Open(path));
    EXPECT_GE(decoder.DecodedFrames(), 1);
    ASSERT_EQ(decoder.Length(), 30);
    // The ordering decode is a second decoder's: the count is of pictures shown.
    for (int n : {0, 1, 2, 3, 29, 15, 14, 9, 10, 11}) {
        ASSERT_TRUE(decoder.Show(n));
        EXPECT_EQ(StampOf(decoder.Picture()), n) << n;
    }
}

}  // namespace
