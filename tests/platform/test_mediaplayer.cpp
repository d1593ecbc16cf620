// The film player against films written by our fixture writer: every frame the
// player claims to show must carry its own stamped number.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <ostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "fixtures/fixturefilm.h"
#include "platform/filmdecoder.h"
#include "platform/frameprefetch.h"
#include "platform/mediaplayer.h"
#include "platform/videodisplay.h"

using motra::MediaPlayer;
using motra::VideoDisplay;
namespace fx = motra::fixtures;

namespace {

struct FilmCase {
    const char* name;
    const char* codec;
    int width, height, frames, gop, bframes;
    bool closedGop;
};

// The films the player must handle frame-exactly: intra-only, predicted with
// long groups, with B-frames across (open) and inside (closed) groups, lossless,
// in the three picture sizes the program meets.
const FilmCase kFilms[] = {
    {"mjpeg_320x240", "mjpeg", 320, 240, 40, 1, 0, false},
    {"mjpeg_640x480", "mjpeg", 640, 480, 30, 1, 0, false},
    {"mjpeg_720x576", "mjpeg", 720, 576, 30, 1, 0, false},
    {"mpeg4_gop12_320x240", "mpeg4", 320, 240, 45, 12, 0, false},
    {"mpeg4_gop16_640x480", "mpeg4", 640, 480, 40, 16, 0, false},
    {"mpeg4_bframes_opengop_320x240", "mpeg4", 320, 240, 50, 12, 2, false},
    {"mpeg4_bframes_opengop_720x576", "mpeg4", 720, 576, 40, 12, 2, false},
    {"mpeg4_bframes_closedgop_640x480", "mpeg4", 640, 480, 40, 15, 2, true},
    {"h264_bframes_opengop_320x240", "libx264", 320, 240, 50, 12, 2, false},
    {"h264_bframes_closedgop_640x480", "libx264", 640, 480, 40, 15, 3, true},
    {"ffv1_320x240", "ffv1", 320, 240, 30, 1, 0, false},
    {"huffyuv_720x576", "huffyuv", 720, 576, 30, 1, 0, false},
};

void PrintTo(const FilmCase& c, std::ostream* os) { *os << c.name; }

QTemporaryDir& FilmDir() {
    static QTemporaryDir dir;
    return dir;
}

fx::FixtureSpec SpecFor(const FilmCase& c) {
    fx::FixtureSpec s;
    s.path = (FilmDir().path() + "/" + c.name + ".avi").toStdString();
    s.codec = c.codec;
    s.width = c.width;
    s.height = c.height;
    s.frames = c.frames;
    s.gop = c.gop;
    s.bframes = c.bframes;
    s.closedGop = c.closedGop;
    s.radius = c.height / 16;
    const int w = c.width, h = c.height, n = c.frames;
    s.centre = [w, h, n](int f) {
        return std::pair<int, int>{w / 8 + f * (w * 3 / 4) / std::max(1, n), h / 2 + int(h / 4 * std::sin(f * 0.3))};
    };
    return s;
}

// Writes each film once per run.
std::string Film(const FilmCase& c) {
    static std::map<std::string, std::string> written;
    auto it = written.find(c.name);
    if (it != written.end()) return it->second;
    const fx::FixtureSpec s = SpecFor(c);
    std::string error;
    EXPECT_TRUE(fx::WriteFixtureFilm(s, &error)) << error;
    written[c.name] = s.path;
    return s.path;
}

const FilmCase& CaseNamed(const std::string& name) {
    for (const FilmCase& c : kFilms)
        if (name == c.name) return c;
    return kFilms[0];
}

int Stamp(const VideoDisplay& d, const QRect& r) {
    const QImage& pic = d.Surface().Picture();
    if (pic.isNull() || !QRect(QPoint(0, 0), pic.size()).contains(r)) return -2;
    return fx::ReadStampedFrameNumber(pic.constBits() + r.top() * pic.bytesPerLine() + r.left() * 4,
                                      int(pic.bytesPerLine()), r.width(), r.height());
}

struct Rig {
    MediaPlayer player;
    VideoDisplay display;
    bool Open(const std::string& path) {
        QString error;
        const bool ok = player.Open(QString::fromStdString(path), &error);
        EXPECT_TRUE(ok) << error.toStdString();
        if (ok) display.resize(player.NaturalSize());
        player.SetDisplay(&display);
        return ok;
    }
    int Shown() { return Stamp(display, player.DisplayRect()); }
};

// Collects what a signal carried.
template <typename Signal>
struct Heard {
    std::vector<int> values;
    Heard(MediaPlayer* p, Signal signal) {
        if constexpr (std::is_same_v<Signal, void (MediaPlayer::*)(int)>)
            QObject::connect(p, signal, [this](int v) { values.push_back(v); });
        else
            QObject::connect(p, signal, [this] { values.push_back(0); });
    }
    int count() const { return int(values.size()); }
};
template <typename Signal>
Heard(MediaPlayer*, Signal) -> Heard<Signal>;

class FilmSeek : public ::testing::TestWithParam<FilmCase> {};

TEST_P(FilmSeek, EverySeekLandsOnItsFrame) {
    const FilmCase& c = GetParam();
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(c)));
    MediaPlayer& p = rig.player;
    const int n = c.frames;
    ASSERT_EQ(p.Length(), n);
    EXPECT_EQ(p.NaturalSize(), QSize(c.width, c.height));
    EXPECT_EQ(p.DisplayRect(), QRect(0, 0, c.width, c.height));
    EXPECT_EQ(p.Position(), 0);
    EXPECT_EQ(rig.Shown(), 0) << "frame 0 after opening";

    // Forward one by one: each step decodes exactly one more frame.
    for (int f = 1; f < n; ++f) {
        const long long before = p.DecodedFrames();
        ASSERT_TRUE(p.SetPosition(f));
        ASSERT_EQ(rig.Shown(), f) << "forward step to " << f;
        ASSERT_EQ(p.DecodedFrames() - before, 1) << "forward step to " << f;
    }
    // The end shows the last frame, and costs nothing when it is already shown.
    long long before = p.DecodedFrames();
    ASSERT_TRUE(p.SetPosition(n));
    EXPECT_EQ(p.Position(), n);
    EXPECT_EQ(rig.Shown(), n - 1);
    EXPECT_EQ(p.DecodedFrames(), before);

    // A seek never costs more than decoding one group.
    const long long groupCost = c.gop + c.bframes + 1;
    for (int f = n - 1; f >= 0; --f) {
        before = p.DecodedFrames();
        ASSERT_TRUE(p.SetPosition(f));
        ASSERT_EQ(rig.Shown(), f) << "backward step to " << f;
        ASSERT_LE(p.DecodedFrames() - before, groupCost) << "backward step to " << f;
    }
    std::mt19937 gen(20240611u);
    std::uniform_int_distribution<int> pick(0, n);
    for (int i = 0; i < 80; ++i) {
        const int f = pick(gen);
        before = p.DecodedFrames();
        ASSERT_TRUE(p.SetPosition(f));
        ASSERT_EQ(p.Position(), f);
        ASSERT_EQ(rig.Shown(), std::min(f, n - 1)) << "random seek to " << f;
        ASSERT_LE(p.DecodedFrames() - before, groupCost) << "random seek to " << f;
        // Seeking to the frame on view decodes nothing.
        before = p.DecodedFrames();
        ASSERT_TRUE(p.SetPosition(f));
        ASSERT_EQ(p.DecodedFrames(), before);
        ASSERT_EQ(rig.Shown(), std::min(f, n - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Films, FilmSeek, ::testing::ValuesIn(kFilms),
                         [](const ::testing::TestParamInfo<FilmCase>& i) { return std::string(i.param.name); });

TEST(MediaPlayer, SeeksOutsideTheFilmDoNothing) {
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(CaseNamed("mpeg4_gop12_320x240"))));
    MediaPlayer& p = rig.player;
    ASSERT_TRUE(p.SetPosition(7));
    Heard moved(&p, &MediaPlayer::PositionChanged);
    for (int bad : {-1, -100, p.Length() + 1, 1 << 30}) {
        EXPECT_FALSE(p.SetPosition(bad)) << bad;
        EXPECT_EQ(p.Position(), 7);
        EXPECT_EQ(rig.Shown(), 7);
    }
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(p.Next());
    EXPECT_EQ(p.Position(), p.Length());
    EXPECT_TRUE(p.Previous());
    EXPECT_EQ(p.Position(), 0);
    EXPECT_EQ(rig.Shown(), 0);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.values[0], p.Length());
}

// A lossless film comes back with the writer's own colours, pixel for pixel.
TEST(MediaPlayer, LosslessFilmShowsExactColours) {
    const FilmCase& c = CaseNamed("ffv1_320x240");
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(c)));
    const fx::FixtureSpec spec = SpecFor(c);
    std::vector<uint32_t> expected(size_t(c.width) * c.height);
    for (int f : {0, 13, 29}) {
        ASSERT_TRUE(rig.player.SetPosition(f));
        fx::RenderFixtureFrame(spec, f, expected.data());
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint32_t e = expected[size_t(y) * c.width + x];
                const uint32_t want = motra::ColourValue((e >> 16) & 0xFF, (e >> 8) & 0xFF, e & 0xFF);
                wrong += rig.display.Surface().Pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "frame " << f;
    }
}

// Lossy films use the stream's matrix and range: a wrong one shifts every colour
// by far more than the coding error.
TEST(MediaPlayer, LossyFilmsKeepTheirColours) {
    const struct {
        const char* name;
        double meanError;  // what the coding itself may cost, per channel
    } films[] = {{"mjpeg_640x480", 5}, {"mpeg4_gop12_320x240", 5}, {"huffyuv_720x576", 2}};
    for (const auto& film : films) {
        SCOPED_TRACE(film.name);
        const FilmCase& c = CaseNamed(film.name);
        Rig rig;
        ASSERT_TRUE(rig.Open(Film(c)));
        ASSERT_TRUE(rig.player.SetPosition(5));
        const fx::FixtureSpec spec = SpecFor(c);
        std::vector<uint32_t> expected(size_t(c.width) * c.height);
        fx::RenderFixtureFrame(spec, 5, expected.data());
        double sum[3] = {0, 0, 0};
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint32_t e = expected[size_t(y) * c.width + x];
                const uint32_t got = rig.display.Surface().Pixel(x, y);
                sum[0] += std::abs(motra::RedOf(got) - int((e >> 16) & 0xFF));
                sum[1] += std::abs(motra::GreenOf(got) - int((e >> 8) & 0xFF));
                sum[2] += std::abs(motra::BlueOf(got) - int(e & 0xFF));
            }
        for (double s : sum) EXPECT_LT(s / (c.width * c.height), film.meanError);
        const auto centre = spec.centre(5);
        const uint32_t disc = rig.display.Surface().Pixel(centre.first, centre.second);
        // A wrong matrix moves this saturated red by 15 steps and more.
        EXPECT_NEAR(motra::RedOf(disc), spec.r, 6);
        EXPECT_NEAR(motra::GreenOf(disc), spec.g, 6);
        EXPECT_NEAR(motra::BlueOf(disc), spec.b, 6);
    }
}

TEST(MediaPlayer, DisplayRectScalesTheFrame) {
    const FilmCase& c = CaseNamed("mpeg4_bframes_opengop_720x576");
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(c)));
    MediaPlayer& p = rig.player;
    ASSERT_TRUE(p.SetPosition(17));
    // 720 x 576 analysed at half size.
    rig.display.resize(360, 288);
    p.SetDisplayRect(QRect(0, 0, 360, 288));
    EXPECT_EQ(rig.display.Surface().Size(), QSize(360, 288));
    EXPECT_EQ(Stamp(rig.display, QRect(0, 0, 360, 288)), 17);
    ASSERT_TRUE(p.SetPosition(18));
    EXPECT_EQ(Stamp(rig.display, QRect(0, 0, 360, 288)), 18);
    // A smaller rectangle leaves the rest of the surface to the background.
    p.SetDisplayRect(QRect(0, 0, 200, 160));
    EXPECT_EQ(Stamp(rig.display, QRect(0, 0, 200, 160)), 18);
    EXPECT_EQ(rig.display.Surface().Pixel(300, 250), motra::ColourValue(236, 233, 216));
}

TEST(MediaPlayer, DisplaySetLaterOrDestroyed) {
    MediaPlayer p;
    QString error;
    ASSERT_TRUE(p.Open(QString::fromStdString(Film(CaseNamed("mjpeg_320x240"))), &error));
    ASSERT_TRUE(p.SetPosition(9));
    {
        VideoDisplay d;
        d.resize(320, 240);
        p.SetDisplay(&d);  // draws the current frame at once
        EXPECT_EQ(Stamp(d, QRect(0, 0, 320, 240)), 9);
    }
    EXPECT_EQ(p.Display(), nullptr);
    EXPECT_TRUE(p.SetPosition(10));
}

TEST(MediaPlayer, OpeningAnotherFilmClosesTheFirst) {
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(CaseNamed("mjpeg_320x240"))));
    ASSERT_TRUE(rig.player.SetPosition(20));
    ASSERT_TRUE(rig.Open(Film(CaseNamed("mpeg4_gop16_640x480"))));
    EXPECT_EQ(rig.player.Length(), 40);
    EXPECT_EQ(rig.player.Position(), 0);
    EXPECT_EQ(rig.player.DisplayRect(), QRect(0, 0, 640, 480));
    EXPECT_EQ(rig.Shown(), 0);
    rig.player.Close();
    EXPECT_FALSE(rig.player.IsOpen());
    EXPECT_EQ(rig.player.Length(), 0);
    EXPECT_EQ(rig.player.GetMode(), MediaPlayer::Mode::NotReady);
}

// Films that cannot be shown are refused with a message and leave no film open.
struct BadFile {
    const char* name;
    std::function<bool(const std::string& path, const std::string& goodFilm)> make;
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class BadFilm : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFilm, IsRefusedCleanly) {
    const std::string good = Film(CaseNamed("mpeg4_gop12_320x240"));
    const std::string path = (FilmDir().path() + "/bad_" + GetParam().name + ".avi").toStdString();
    ASSERT_TRUE(GetParam().make(path, good));

    Rig rig;
    ASSERT_TRUE(rig.Open(good));  // a film open before is closed by the attempt
    MediaPlayer& p = rig.player;
    QString error;
    EXPECT_FALSE(p.Open(QString::fromStdString(path), &error));
    EXPECT_TRUE(error.startsWith("Der Film kann nicht geöffnet werden: ")) << error.toStdString();
    EXPECT_GT(error.size(), 40) << error.toStdString();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(p.Length(), 0);
    EXPECT_EQ(p.Position(), 0);
    EXPECT_EQ(p.GetMode(), MediaPlayer::Mode::NotReady);
    EXPECT_FALSE(p.SetPosition(0));
    EXPECT_FALSE(p.SetPosition(1));
    Heard notified(&p, &MediaPlayer::Notify);
    p.Play(0, 5);
    p.Stop();
    EXPECT_EQ(p.GetMode(), MediaPlayer::Mode::NotReady);
    EXPECT_EQ(notified.count(), 0);
    // A good film opens fine afterwards.
    ASSERT_TRUE(rig.Open(good));
    EXPECT_EQ(p.Length(), 45);
    EXPECT_TRUE(p.SetPosition(30));
    EXPECT_EQ(rig.Shown(), 30);
}

const BadFile kBadFiles[] = {
    {"missing", [](const std::string& path, const std::string&) {
         std::filesystem::remove(path);
         return true;
     }},
    {"empty", [](const std::string& path, const std::string&) { return fx::WriteEmptyFile(path); }},
    {"random_bytes", [](const std::string& path, const std::string&) {
         return fx::WriteRandomBytes(path, 20000, 99);
     }},
    {"truncated_in_header", [](const std::string& path, const std::string& good) {
         return fx::WriteTruncatedCopy(good, path, 300);
     }},
    {"cut_inside_the_first_frame", [](const std::string& path, const std::string& good) {
         // The headers whole, the first frame's data begun but not finished.
         std::ifstream in(good, std::ios::binary);
         const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         const size_t movi = bytes.find("movi");
         return movi != std::string::npos && fx::WriteTruncatedCopy(good, path, (long long)(movi + 4 + 8 + 64));
     }},
    {"no_frames", [](const std::string& path, const std::string&) {
         std::string e;
         return fx::WriteFilmWithoutFrames(path, &e);
     }},
    {"no_video_stream", [](const std::string& path, const std::string&) {
         std::string e;
         return fx::WriteFilmWithoutVideo(path, &e);
     }},
    {"a_folder", [](const std::string& path, const std::string&) {
         return std::filesystem::create_directories(path);
     }},
    {"pictures_too_wide", [](const std::string& path, const std::string&) {
         // Frames of 8200 x 16: wider than the player shows.
         fx::FixtureSpec s;
         s.path = path;
         s.width = 8208;
         s.height = 16;
         s.frames = 2;
         s.stampNumber = false;
         s.radius = 0;
         std::string e;
         return fx::WriteFixtureFilm(s, &e);
     }},
    {"first_frame_damaged_and_the_rest_missing", [](const std::string& path, const std::string&) {
         fx::FixtureSpec s;
         s.path = path;
         s.frames = 1;
         std::string e;
         return fx::WriteFixtureFilm(s, &e) && fx::DamageAviVideoChunk(path, 0, 5);
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, BadFilm, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

// A film cut off in the middle (a copy that did not finish) still shows the
// frames it holds whole, in order. (With B-frames the cut may take away a picture
// that was to be shown before the last whole one.)
TEST(MediaPlayer, FilmCutOffInTheMiddleShowsItsWholeFrames) {
    for (const char* name : {"mjpeg_320x240", "mpeg4_bframes_opengop_320x240"}) {
        SCOPED_TRACE(name);
        const std::string good = Film(CaseNamed(name));
        const std::string cut = (FilmDir().path() + "/cut_" + name + ".avi").toStdString();
        ASSERT_TRUE(fx::WriteTruncatedCopy(good, cut, (long long)(std::filesystem::file_size(good) * 6 / 10)));
        Rig rig;
        ASSERT_TRUE(rig.Open(cut));
        const int n = rig.player.Length();
        EXPECT_GT(n, 10);
        EXPECT_LT(n, CaseNamed(name).frames);
        std::vector<int> forward;
        for (int f = 0; f < n; ++f) {
            ASSERT_TRUE(rig.player.SetPosition(f));
            forward.push_back(rig.Shown());
            if (f < n - 2) {
                ASSERT_EQ(forward.back(), f);
            }
            if (f > 0) {
                ASSERT_GT(forward.back(), forward[size_t(f) - 1]);
            }
        }
        for (int f = n; f >= 0; --f) {
            ASSERT_TRUE(rig.player.SetPosition(f));
            ASSERT_EQ(rig.Shown(), forward[size_t(std::min(f, n - 1))]);
        }
    }
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// --- a stretch decoded ahead, as an analysis steps through it

class Prefetched : public ::testing::TestWithParam<FilmCase> {};

// Each frame of the stretch is its own and is decoded once; seeking again to the
// frame on view decodes nothing and keeps the rest of the stretch coming.
TEST_P(Prefetched, StretchShowsEveryFrameOnce) {
    const FilmCase& c = GetParam();
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(c)));
    MediaPlayer& p = rig.player;
    const int n = c.frames;
    ASSERT_TRUE(p.SetPosition(2));
    const long long before = p.DecodedFrames();
    p.Prefetch(2, n);
    for (int f = 3; f <= n; ++f) {
        ASSERT_TRUE(p.SetPosition(f));
        ASSERT_EQ(p.Position(), f);
        ASSERT_EQ(rig.Shown(), std::min(f, n - 1)) << "step to " << f;
        ASSERT_TRUE(p.SetPosition(f));
        ASSERT_EQ(rig.Shown(), std::min(f, n - 1)) << "again at " << f;
    }
    EXPECT_EQ(p.DecodedFrames() - before, n - 3);
}

// The frames after the one on view are decoded before they are asked for, so many
// at most; a seek elsewhere lands on its own frame and ends the decoding ahead.
TEST_P(Prefetched, SeekElsewhereLandsOnItsFrame) {
    const FilmCase& c = GetParam();
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(c)));
    MediaPlayer& p = rig.player;
    const int n = c.frames;
    const long long start = p.DecodedFrames();
    p.Prefetch(0, n);
    for (int f = 1; f <= 10; ++f) ASSERT_TRUE(p.SetPosition(f));
    const long long ahead = std::min<long long>(
        10 + motra::FramePrefetch::kPictures + motra::FramePrefetch::FramesAhead(p.NaturalSize()), n - 1);
    ASSERT_TRUE(WaitFor([&] { return p.DecodedFrames() - start >= ahead; }, 5000));
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(p.DecodedFrames() - start, ahead);

    const long long groupCost = c.gop + c.bframes + 1;
    long long before = p.DecodedFrames();
    ASSERT_TRUE(p.SetPosition(4));
    EXPECT_EQ(rig.Shown(), 4);
    EXPECT_LE(p.DecodedFrames() - before, groupCost);
    for (int f = 5; f <= 7; ++f) {
        before = p.DecodedFrames();
        ASSERT_TRUE(p.SetPosition(f));
        EXPECT_EQ(rig.Shown(), f);
        EXPECT_EQ(p.DecodedFrames() - before, 1) << "step to " << f;
    }
    // Nothing goes on decoding on its own.
    before = p.DecodedFrames();
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(p.DecodedFrames(), before);

    // Ahead again, then a jump forward out of the stretch.
    p.Prefetch(8, n);
    ASSERT_TRUE(p.SetPosition(8));
    ASSERT_TRUE(p.SetPosition(n - 2));
    EXPECT_EQ(rig.Shown(), n - 2);
    ASSERT_TRUE(p.SetPosition(n));
    EXPECT_EQ(rig.Shown(), n - 1);
}

INSTANTIATE_TEST_SUITE_P(Films, Prefetched, ::testing::ValuesIn(kFilms),
                         [](const ::testing::TestParamInfo<FilmCase>& i) { return std::string(i.param.name); });

// The threads of this process now.
long Threads() {
    std::error_code ec;
    const std::filesystem::directory_iterator tasks("/proc/self/task", ec);
    return ec ? -1 : long(std::distance(begin(tasks), end(tasks)));
}

TEST(MediaPlayer, PrefetchEndsWithTheFilm) {
    const FilmCase& c = CaseNamed("h264_bframes_opengop_320x240");
    {
        // Destroyed while it decodes ahead.
        Rig rig;
        ASSERT_TRUE(rig.Open(Film(c)));
        rig.player.Prefetch(0, c.frames);
        ASSERT_TRUE(rig.player.SetPosition(1));
    }
    Rig rig;
    MediaPlayer& p = rig.player;
    p.Prefetch(0, 10);  // no film: nothing
    const long threads = Threads();
    ASSERT_TRUE(rig.Open(Film(c)));
    p.Prefetch(0, c.frames);
    ASSERT_TRUE(p.SetPosition(1));
    p.Close();
    EXPECT_FALSE(p.IsOpen());
    // No thread of the film's is left (the library's own may have ended meanwhile).
    EXPECT_LE(Threads(), threads);
    EXPECT_FALSE(p.SetPosition(2));
    // Opening another film ends the decoding ahead in the first.
    ASSERT_TRUE(rig.Open(Film(c)));
    p.Prefetch(0, c.frames);
    ASSERT_TRUE(p.SetPosition(1));
    ASSERT_TRUE(rig.Open(Film(CaseNamed("mjpeg_320x240"))));
    EXPECT_EQ(rig.Shown(), 0);
    ASSERT_TRUE(p.SetPosition(1));
    EXPECT_EQ(rig.Shown(), 1);
    // Stretches outside the film, or backwards, decode nothing ahead.
    const long long before = p.DecodedFrames();
    for (auto [from, to] : {std::pair{-5, -1}, std::pair{9, 5}, std::pair{p.Length() + 1, p.Length() + 9}})
        p.Prefetch(from, to);
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(p.DecodedFrames(), before);
    p.StopPrefetch();
    ASSERT_TRUE(p.SetPosition(2));
    EXPECT_EQ(rig.Shown(), 2);
}

// A frame handed in again (the slot of a dropped frame, the end of the film) is the
// picture already made, not made once more; so is grey.
TEST(FilmDecoder, AFramePresentedAgainIsThePictureAlreadyMade) {
    motra::FilmDecoder d;
    ASSERT_TRUE(d.Open(Film(CaseNamed("mpeg4_gop12_320x240"))));
    ASSERT_TRUE(d.Locate(5));
    const motra::FilmDecoder::FrameRef frame = d.LocatedFrame();
    ASSERT_TRUE(frame);
    const QImage first = d.Present(frame.get());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(fx::ReadStampedFrameNumber(first.constBits(), int(first.bytesPerLine()), first.width(), first.height()),
              5);
    EXPECT_EQ(d.Present(frame.get()).constBits(), first.constBits());
    const QImage grey = d.Present(nullptr);
    ASSERT_FALSE(grey.isNull());
    EXPECT_NE(grey.constBits(), first.constBits());
    EXPECT_EQ(d.Present(nullptr).constBits(), grey.constBits());
}

TEST(MediaPlayer, PlayRunsTheStretchAndNotifies) {
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(CaseNamed("mpeg4_bframes_opengop_320x240"))));
    MediaPlayer& p = rig.player;
    EXPECT_DOUBLE_EQ(p.FrameRate(), 25.0);
    Heard notified(&p, &MediaPlayer::Notify);
    Heard moved(&p, &MediaPlayer::PositionChanged);
    std::vector<int> shown;
    QObject::connect(&p, &MediaPlayer::PositionChanged, [&] { shown.push_back(rig.Shown()); });
    QElapsedTimer clock;
    clock.start();
    p.Play(5, 15);
    EXPECT_EQ(p.GetMode(), MediaPlayer::Mode::Playing);
    ASSERT_TRUE(WaitFor([&] { return notified.count() > 0; }, 5000));
    // Ten steps at 25 frames/s take about 400 ms.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(p.Position(), 15);
    EXPECT_EQ(p.GetMode(), MediaPlayer::Mode::Stopped);
    ASSERT_EQ(moved.count(), 11);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(shown[size_t(i)], 5 + i);
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(notified.count(), 1);
}

TEST(MediaPlayer, StopEndsPlayAndNotifiesOnce) {
    Rig rig;
    ASSERT_TRUE(rig.Open(Film(CaseNamed("mjpeg_320x240"))));
    MediaPlayer& p = rig.player;
    Heard notified(&p, &MediaPlayer::Notify);
    p.Play();  // from the current position to the end
    ASSERT_TRUE(WaitFor([&] { return p.Position() >= 3; }, 3000));
    p.Stop();
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(p.GetMode(), MediaPlayer::Mode::Stopped);
    const int at = p.Position();
    EXPECT_LT(at, p.Length());
    p.Stop();
    WaitFor([] { return false; }, 150);
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(p.Position(), at);
    // Playing to the end stops there.
    p.Play(p.Length() - 2, -1);
    ASSERT_TRUE(WaitFor([&] { return notified.count() == 2; }, 3000));
    EXPECT_EQ(p.Position(), p.Length());
    EXPECT_EQ(rig.Shown(), p.Length() - 1);
}

TEST(FixtureStamp, ReadsBackAtEverySizeItIsShown) {
    fx::FixtureSpec spec;
    spec.width = 720;
    spec.height = 576;
    std::vector<uint32_t> px(size_t(spec.width) * spec.height);
    for (int f : {0, 1, 2, 77, 1000, fx::kMaxStampedFrame}) {
        fx::RenderFixtureFrame(spec, f, px.data());
        QImage full(reinterpret_cast<const uchar*>(px.data()), spec.width, spec.height, QImage::Format_RGB32);
        EXPECT_EQ(fx::ReadStampedFrameNumber(full.constBits(), int(full.bytesPerLine()), 720, 576), f);
        for (QSize s : {QSize(360, 288), QSize(384, 288), QSize(200, 150)}) {
            const QImage small = full.scaled(s, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            EXPECT_EQ(fx::ReadStampedFrameNumber(small.constBits(), int(small.bytesPerLine()), s.width(),
                                                 s.height()),
                      f)
                << s.width();
        }
    }
    // A picture without a stamp does not read as a number.
    spec.stampNumber = false;
    fx::RenderFixtureFrame(spec, 5, px.data());
    EXPECT_EQ(fx::ReadStampedFrameNumber(reinterpret_cast<const uint8_t*>(px.data()), 720 * 4, 720, 576), -1);
}

}  // namespace

namespace {

TEST(FixtureFrames, PlainBackgroundsAreUniformOrGentlyShaded) {
    fx::FixtureSpec spec;
    spec.width = 160;
    spec.height = 120;
    spec.texture = false;
    spec.stampNumber = false;
    spec.radius = 0;
    spec.bgR = 10, spec.bgG = 20, spec.bgB = 30;
    std::vector<uint32_t> px(size_t(spec.width) * spec.height);
    fx::RenderFixtureFrame(spec, 3, px.data());
    EXPECT_EQ(std::count(px.begin(), px.end(), 0xFF0A141Eu), std::ptrdiff_t(px.size()));
    // The gradient makes every step along the diagonal differ.
    spec.bgR = spec.bgG = spec.bgB = 200;
    spec.gradient = true;
    fx::RenderFixtureFrame(spec, 3, px.data());
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(px[size_t(10 * i) * 160 + 10 * i], px[size_t(10 * i + 10) * 160 + 10 * i + 10]) << i;
    // A disc of the chosen colour around the chosen centre.
    spec.radius = 5;
    spec.centre = [](int) { return std::pair<int, int>{50, 60}; };
    fx::RenderFixtureFrame(spec, 0, px.data());
    EXPECT_EQ(px[60 * 160 + 50], 0xFFDC1E1Eu);
    EXPECT_EQ(px[60 * 160 + 55], 0xFFDC1E1Eu);
    EXPECT_NE(px[60 * 160 + 56], 0xFFDC1E1Eu);
}

}  // namespace
