// Timed waits, the sound layer and the compiled-in sounds and pictures.
#include "motraresources.h"
#include "platform/pause.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace {

// The tick counter shifted so that it reads `value` now.
void SetTickCounterTo(uint32_t value) {
    // The offset goes back to 0 first, so that the second call measures from the unshifted
    // counter. The subtraction wraps modulo 2^32: for a value of 5 with the counter at 1000 the
    // offset is 2^32 - 995, and 1000 plus that is 5 again.
    motra::SetTickOffset(0);
    motra::SetTickOffset(value - motra::TickCount());
}

class PauseTest : public ::testing::Test {
protected:
    // The offset outlives a test, so it is cleared here even when an assertion ended the test
    // early.
    void TearDown() override { motra::SetTickOffset(0); }
};

double MillisecondsSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

TEST_F(PauseTest, ZeroWaitHandlesEventsAndEndsOnceTheCounterMoved) {
    for (int round = 0; round < 20; ++round) {
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        const uint32_t before = motra::TickCount();
        motra::Pause(0);
        const uint32_t after = motra::TickCount();
        EXPECT_TRUE(handled) << "round " << round;
        // Unsigned subtraction keeps the difference right across the wrap: from 4294967295 to 0
        // counts as 1.
        EXPECT_GE(after - before, 1u) << "round " << round;
    }
}

TEST_F(PauseTest, NegativeWaitStillHandlesEvents) {
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    motra::Pause(-10);
    EXPECT_TRUE(handled);
    // Read as unsigned, -10 would be a wait of 4294967286 ticks. The upper bound makes sure a
    // negative time ends at once, after the events are handled.
    EXPECT_LT(MillisecondsSince(clock), 50.0);
}

TEST_F(PauseTest, NeverReturnsBeforeMoreThanNMilliseconds) {
    for (int n : {1, 2, 5, 17, 40, 100}) {
        QElapsedTimer clock;
        clock.start();
        motra::Pause(n);
        const double took = MillisecondsSince(clock);
        // Strictly more than n. A wait can begin just before the counter moves, so a counter
        // difference of n alone may stand for little more than n - 1 full ticks.
        EXPECT_GT(took, static_cast<double>(n)) << "n = " << n;
        EXPECT_LT(took, n + 1000.0) << "n = " << n;
    }
}

TEST_F(PauseTest, WaitAcrossTheCounterWrap) {
    struct Case {
        uint32_t ticksBeforeWrap;
        int n;
    };
    // In each case n is larger than the ticks left, so the wrap falls inside the wait. With {5,
    // 30} the counter starts at 4294967290, reads 0 six ticks later and is near 25 at the end.
    for (const Case c : {Case{5, 30}, Case{1, 10}, Case{30, 60}, Case{0, 20}}) {
        SetTickCounterTo(UINT32_MAX - c.ticksBeforeWrap);
        const uint32_t start = motra::TickCount();
        QElapsedTimer clock;
        clock.start();
        motra::Pause(c.n);
        const double took = MillisecondsSince(clock);
        const uint32_t end = motra::TickCount();
        // These waits are tiny beside 2^32 ticks, so the end can read lower than the start only if
        // the counter wrapped.
        EXPECT_LT(end, start) << "the counter should have wrapped during the wait";
        EXPECT_GT(took, static_cast<double>(c.n)) << "wrap " << c.ticksBeforeWrap << " n " << c.n;
        EXPECT_LT(took, c.n + 1000.0) << "wrap " << c.ticksBeforeWrap << " n " << c.n;
    }
}

TEST_F(PauseTest, TimersFireDuringTheWait) {
    bool once = false;
    int repeats = 0;
    QTimer::singleShot(5, [&] { once = true; });
    QTimer repeating;
    repeating.setInterval(10);
    QObject::connect(&repeating, &QTimer::timeout, [&] { ++repeats; });
    repeating.start();
    motra::Pause(120);
    repeating.stop();
    EXPECT_TRUE(once);
    // About twelve timeouts fit into 120 ms. Two already show that the timer keeps firing, and
    // leave room for a loaded machine.
    EXPECT_GE(repeats, 2);
}

TEST_F(PauseTest, HandlerRunningItsOwnWaitInsideAWait) {
    // An event handler may itself wait; the outer wait goes on afterwards.
    bool innerDone = false;
    QTimer::singleShot(2, [&] {
        motra::Pause(20);
        innerDone = true;
    });
    QElapsedTimer clock;
    clock.start();
    motra::Pause(10);
    EXPECT_TRUE(innerDone);
    // The inner wait starts inside the outer one and takes more than 20 ms, so the outer call
    // returns late, well past its own 10 ms.
    EXPECT_GT(MillisecondsSince(clock), 20.0);
}

double ProcessorMilliseconds() {
    timespec t{};
    // This clock adds up the processor time of all threads of the process, so a helper thread
    // spinning during a wait would show up too.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

TEST_F(PauseTest, WaitingCostsNoProcessorTimeAndEndsOnTime) {
    // The slow-down's 600 ms and a playback's 375 ms per frame must not keep a
    // processor busy; the waits still end within a few ms of their time.
    for (int n : {375, 600}) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = ProcessorMilliseconds();
        motra::Pause(n);
        const double cpu = ProcessorMilliseconds() - cpuBefore;
        const double took = MillisecondsSince(clock);
        EXPECT_GT(took, static_cast<double>(n)) << "n = " << n;
        EXPECT_LT(took, n + 40.0) << "n = " << n;
        // A loop polling the counter would use close to n ms of processor time. The limit is a
        // tenth: 37.5 ms for 375 and 60 ms for 600.
        EXPECT_LT(cpu, n / 10.0) << "n = " << n << ": the wait kept the processor busy";
    }
}

TEST_F(PauseTest, ClosingTheProgramEndsTheWait) {
    QTimer::singleShot(30, [] { motra::SetProgramClosing(true); });
    QElapsedTimer clock;
    clock.start();
    motra::Pause(3000);
    const double took = MillisecondsSince(clock);
    // The flag is shared by the whole process. Left set, it would cut short the waits of later
    // tests and break the next test, which expects it cleared at the start.
    motra::SetProgramClosing(false);
    EXPECT_GE(took, 25.0);
    EXPECT_LT(took, 500.0);
}

TEST(ProgramClosingFlag, SetAndCleared) {
    EXPECT_FALSE(motra::ProgramClosing());
    motra::SetProgramClosing(true);
    EXPECT_TRUE(motra::ProgramClosing());
    motra::SetProgramClosing(false);
    EXPECT_FALSE(motra::ProgramClosing());
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        motra::InitSounds();
        // The log is shared between tests. Clearing it after the initialisation lets each test
        // compare the whole log with just its own calls.
        motra::ClearSoundLog();
    }
};

// Each kind plays the resource of its name, and the log names it so.
const struct {
    motra::SoundKind kind;
    const char* name;
} kSoundNames[] = {
    {motra::SoundKind::Fehler, "sndfehler"},
    {motra::SoundKind::Fehler2, "sndfehler2"},
    {motra::SoundKind::Gefunden, "sndgefunden"},
};

TEST_F(SoundTest, EachSoundIsLoggedByItsResourceName) {
    QStringList expected;
    for (const auto& c : kSoundNames) {
        EXPECT_EQ(motra::SoundName(c.kind), QLatin1String(c.name));
        motra::Sound(c.kind);
        expected << QString::fromLatin1(c.name);
    }
    EXPECT_EQ(motra::SoundLog(), expected);
    motra::ClearSoundLog();
    EXPECT_TRUE(motra::SoundLog().isEmpty());
}

TEST_F(SoundTest, SoundsNeverBlock) {
    double slowest = 0.0;
    for (int i = 0; i < 30; ++i) {
        for (const auto& c : kSoundNames) {
            QElapsedTimer clock;
            clock.start();
            motra::Sound(c.kind);
            // The slowest single call counts, not the average. The resource test below requires
            // each sound to last more than 0.05 s, so a call that played its sound to the end
            // would break the 50 ms limit.
            slowest = std::max(slowest, MillisecondsSince(clock));
        }
    }
    EXPECT_LT(slowest, 50.0);
    // 30 rounds of the three entries in kSoundNames; the number changes with the table. Sounds cut
    // off by the next one are logged as well.
    EXPECT_EQ(motra::SoundLog().size(), 90);
    // A wait after a cut-off sound still works: nothing waits for a sound's end.
    QElapsedTimer clock;
    clock.start();
    motra::Pause(5);
    EXPECT_LT(MillisecondsSince(clock), 1000.0);
}

TEST_F(SoundTest, BeepsAreLoggedByKind) {
    motra::Beep(motra::BeepKind::Standard);
    motra::Beep(motra::BeepKind::Type1);
    // Without an argument the beep is the standard one, logged as beep0. Beeps and sounds go into
    // one log, in the order of the calls.
    motra::Beep();
    motra::Sound(motra::SoundKind::Fehler2);
    EXPECT_EQ(motra::SoundLog(), (QStringList{"beep0", "beep1", "beep0", "sndfehler2"}));
}

TEST_F(SoundTest, InitialisingAgainKeepsWorking) {
    // SetUp has initialised once already, so these are repeats. The single log entry expected
    // below shows that they neither log anything nor double the sound.
    motra::InitSounds();
    motra::InitSounds();
    motra::Sound(motra::SoundKind::Gefunden);
    EXPECT_EQ(motra::SoundLog(), QStringList{"sndgefunden"});
}

// --- the compiled-in resources ---------------------------------------------

struct WaveInfo {
    int format = 0, channels = 0, rate = 0, bits = 0;
    uint32_t dataBytes = 0;
    // Points into the byte array given to ParseWave, which must outlive this struct. Null means
    // that no data chunk was found.
    const char* data = nullptr;
};

uint32_t Le32(const char* p) {
    // Unsigned bytes keep values above 127 from being sign-extended. The top byte is widened
    // before its shift, which could overflow an int. Bytes 34, 86, 0, 0 give 34 + 86 * 256 =
    // 22050.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<uint32_t>(u[3]) << 24);
}
uint16_t Le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>(u[0] | (u[1] << 8));
}

// Walks the chunks of a RIFF WAVE file; nullopt when it is not a well-formed one.
std::optional<WaveInfo> ParseWave(const QByteArray& bytes, std::string& why) {
    const char* p = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        why = "no RIFF/WAVE header";
        return std::nullopt;
    }
    // The stored size leaves out the tag and the size field itself, 8 bytes together: a file of
    // 1044 bytes must say 1036.
    if (Le32(p + 4) != static_cast<uint32_t>(size - 8)) {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    WaveInfo info;
    bool haveFmt = false;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const uint32_t len = Le32(p + at + 4);
        // A chunk may end exactly at the end of the file. This check comes before any read of the
        // chunk's body, so the field offsets below stay inside the array.
        if (at + 8 + static_cast<qsizetype>(len) > size) {
            why = "chunk runs past the end";
            return std::nullopt;
        }
        // The fields read here reach 16 bytes into the body. A shorter fmt chunk is skipped and
        // ends in the "missing" message below.
        if (std::memcmp(p + at, "fmt ", 4) == 0 && len >= 16) {
            info.format = Le16(p + at + 8);
            info.channels = Le16(p + at + 10);
            info.rate = static_cast<int>(Le32(p + at + 12));
            info.bits = Le16(p + at + 22);
            // Both derived fields must agree with the basic ones: 22050 Hz, one channel and 16
            // bits give 44100 bytes a second and blocks of 2 bytes.
            if (Le32(p + at + 16) != static_cast<uint32_t>(info.rate * info.channels * info.bits / 8) ||
                Le16(p + at + 20) != info.channels * info.bits / 8) {
                why = "inconsistent byte rate or block size";
                return std::nullopt;
            }
            haveFmt = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            info.dataBytes = len;
            info.data = p + at + 8;
        }
        // Chunks start at even offsets, so an odd body is followed by a pad byte that its length
        // leaves out: a length of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    if (!haveFmt || !info.data) {
        why = "fmt or data chunk missing";
        return std::nullopt;
    }
    return info;
}

TEST(Resources, SoundsAreShortMonoPcmWaves) {
    motra::InitResources();
    for (const auto& c : kSoundNames) {
        SCOPED_TRACE(c.name);
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(motra::SoundName(c.kind)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        std::string why;
        const auto info = ParseWave(bytes, why);
        ASSERT_TRUE(info.has_value()) << why;
        EXPECT_EQ(info->format, 1);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->rate, 22050);
        EXPECT_EQ(info->bits, 16);
        ASSERT_EQ(info->dataBytes % 2, 0u);
        const uint32_t samples = info->dataBytes / 2;
        const double seconds = static_cast<double>(samples) / info->rate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 1.0);
        // Audible, and starting and ending softly (no click).
        int peak = 0;
        // The cast to int16_t restores the sign: 65535 becomes -1. The absolute value is taken as
        // an int, so -32768 gives 32768 without overflow.
        for (uint32_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int16_t(Le16(info->data + 2 * i))));
        EXPECT_GT(peak, 8000);
        for (uint32_t i : {0u, 1u, samples - 2, samples - 1})
            EXPECT_LT(std::abs(int16_t(Le16(info->data + 2 * i))), 400) << "sample " << i;
    }
}

TEST(Resources, StartPictureIsA256ColourPicture) {
    motra::InitResources();
    const QImage img(QStringLiteral(":/pictures/start.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 391);
    EXPECT_EQ(img.height(), 318);
    EXPECT_EQ(img.format(), QImage::Format_Indexed8);
    EXPECT_LE(img.colorCount(), 256);
    // More than 16 colours rules out a picture that was reduced to a 16-colour palette.
    EXPECT_GT(img.colorCount(), 16);
}

TEST(Resources, ButtonAndMarkerPictures) {
    motra::InitResources();
    const struct {
        const char* name;
        int w, h;
    } cases[] = {
        {"play", 43, 44},    {"stop", 43, 44},        {"tostart", 43, 44},     {"stepback", 20, 20},
        {"stepforward", 20, 20}, {"help", 25, 25},    {"startmarker", 20, 17}, {"endmarker", 16, 17},
        {"mp_play", 20, 20}, {"mp_stop", 20, 20},     {"mp_back", 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(c.name)))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), c.w);
        EXPECT_EQ(img.height(), c.h);
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) > 200;
        // More than a twentieth of the pixels must be nearly opaque: for 43 by 44 that is 1892 /
        // 20 = 94, so at least 95.
        EXPECT_GT(opaque, img.width() * img.height() / 20) << "picture nearly empty";
        EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0) << "background should be clear";
    }
}

// The markers' tips meet the ends of the range bar: column 3 of the start marker is the
// bar's first pixel, column 4 of the end marker its last.
TEST(Resources, MarkerTipsLineUpWithTheRangeBar) {
    motra::InitResources();
    for (const auto& [name, tipColumn] : {std::pair{"startmarker", 3}, std::pair{"endmarker", 4}}) {
        SCOPED_TRACE(name);
        const QImage img = QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        int best = -1, bestAlpha = 0;
        for (int x = 0; x < img.width(); ++x) {
            // Only row 1 is searched, for its most opaque pixel; the leftmost wins a tie. A fully
            // clear row leaves best at -1, which matches no tip column.
            const int a = qAlpha(img.pixel(x, 1));
            if (a > bestAlpha) {
                bestAlpha = a;
                best = x;
            }
        }
        EXPECT_EQ(best, tipColumn);
        // Green start, red end.
        const QRgb body = img.pixel(tipColumn, 10);
        // The name is a plain character pointer, so it is turned into a string to compare the text
        // and not the addresses.
        if (std::string(name) == "startmarker") EXPECT_GT(qGreen(body), qRed(body));
        else EXPECT_GT(qRed(body), qGreen(body));
    }
}

}  // namespace
