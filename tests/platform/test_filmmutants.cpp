// Damaged copies of three small films, made from a fixed seed: a few flipped bits,
// a cut, a chunk whose size lies, a damaged index. Every copy opens or is refused
// with a German reason, within 2 s and 200 MB, and is never longer than 16
// positions for each packet it holds; a damaged index never makes a film longer
// than the frames it holds. Each copy is opened in a child process of its own, so
// that its memory is measured alone and a hang or a crash is caught. The copies
// are dealt to a few shards, which ctest runs side by side.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QString>
#include <QTemporaryDir>

extern "C" {
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/filmrules.h"
#include "fixtures/fixturefilm.h"
#include "platform/filmdecoder.h"
#include "platform/filmerror.h"
#include "platform/mediaplayer.h"

namespace fx = motra::fixtures;

namespace {

constexpr int kShards = 8;
constexpr int kMutantsPerShard = 40;
constexpr uint32_t kSeed = 0x6d6f7472;

struct SourceFilm {
    const char* name;
    const char* codec;
    int frames;
    int bframes;
};

// A camera's intra-only film, one whose pictures are shown in another order than
// decoded, and one whose pictures build on the one before, in the order decoded
// (nothing is decoded to check its last packets).
const SourceFilm kSources[] = {
    {"mjpeg", "mjpeg", 60, 0},
    {"mpeg4_bframes", "mpeg4", 48, 2},
    {"msrle", "msrle", 40, 0},
};

const fx::AviMutation kKinds[] = {fx::AviMutation::BitFlips, fx::AviMutation::Truncation, fx::AviMutation::ChunkSizeLie,
                                  fx::AviMutation::IndexDamage};
const char* const kKindNames[] = {"bit flips", "truncation", "chunk size lie", "idx1 damage"};

// What a child saw of one copy.
struct Outcome {
    bool opened = false;
    int length = 0;
    int packets = 0;  // video packets FFmpeg reads from the copy
    long long openMs = 0;
    long long seekMs = 0;    // three seeks: to the end, the middle, the start
    long long growthKb = 0;  // peak resident memory beyond what the child had before
    char message[400] = {};
};

long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n);
    return 0;
}

int VideoPackets(const std::string& path) {
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return 0;
    int stream = -1;
    for (unsigned i = 0; i < fmt->nb_streams && stream < 0; ++i)
        if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(fmt->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC))
            stream = int(i);
    int packets = 0;
    AVPacket* pkt = av_packet_alloc();
    while (stream >= 0 && av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == stream) ++packets;
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    avformat_close_input(&fmt);
    return packets;
}

long long MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

// Runs in the child: opens the copy as the program does and tells what came of it.
Outcome OpenInChild(const std::string& path) {
    // A guard only: a copy that asks for gigabytes fails at once instead of
    // taking the machine (and is caught below by its refusal for want of memory).
    const rlim_t guard = rlim_t(StatusKb("VmSize:") + 2L * 1024 * 1024) * 1024;
    const rlimit limit{guard, guard};
    setrlimit(RLIMIT_AS, &limit);

    Outcome o;
    const long before = StatusKb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    motra::MediaPlayer player;
    QString error;
    o.opened = player.Open(QString::fromStdString(path), &error);
    o.openMs = MsSince(start);
    o.length = player.Length();
    const auto seeks = std::chrono::steady_clock::now();
    if (o.opened)
        // A damaged film may refuse a seek; what counts here is that it returns, quickly.
        for (int n : {o.length, o.length / 2, 0}) (void)player.SetPosition(n);
    o.seekMs = MsSince(seeks);
    o.growthKb = StatusKb("VmHWM:") - before;
    const QByteArray text = error.toUtf8();
    std::strncpy(o.message, text.constData(), sizeof o.message - 1);
    player.Close();
    o.packets = VideoPackets(path);
    return o;
}

// Opens the copy in a child process. False when the child crashed or hung.
bool OpenAlone(const std::string& path, Outcome* out, std::string* what) {
    int fds[2];
    if (pipe(fds) != 0) {
        *what = "no pipe";
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Outcome o = OpenInChild(path);
        const ssize_t written = write(fds[1], &o, sizeof o);
        _exit(written == ssize_t(sizeof o) ? 0 : 3);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        *what = "no fork";
        return false;
    }
    // Far beyond the 2 s the open may take: only a hang gets here.
    pollfd p{fds[0], POLLIN, 0};
    const bool answered = poll(&p, 1, 20000) == 1;
    if (!answered) kill(pid, SIGKILL);
    size_t got = 0;
    while (answered && got < sizeof *out) {
        const ssize_t r = read(fds[0], reinterpret_cast<char*>(out) + got, sizeof *out - got);
        if (r <= 0) break;
        got += size_t(r);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!answered) {
        *what = "hung (killed after 20 s)";
        return false;
    }
    if (got != sizeof *out || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *what = WIFSIGNALED(status) ? "crashed with signal " + std::to_string(WTERMSIG(status)) : "child failed";
        return false;
    }
    return true;
}

// The messages the player may give: its lead-in and one of the German reasons,
// never one for want of memory (no copy needs more than its frames).
bool IsGermanRefusal(const QString& message) {
    for (int k = int(motra::FilmError::FileNotFound); k <= int(motra::FilmError::Unexpected); ++k) {
        const auto kind = motra::FilmError(k);
        if (kind == motra::FilmError::OutOfMemory) continue;
        if (message == QStringLiteral("Der Film kann nicht geöffnet werden: ") +
                           QString::fromStdString(motra::FilmErrorText(kind)))
            return true;
    }
    return false;
}

class MutationPass : public ::testing::TestWithParam<int> {};

TEST_P(MutationPass, EveryDamagedCopyOpensOrIsRefusedInGerman) {
    const int shard = GetParam();
    // The decoder's complaints about the damage (even those it calls fatal)
    // would fill the test's output: quiet them after the player set its level.
    { motra::FilmDecoder first; }
    av_log_set_level(AV_LOG_QUIET);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> films;
    for (const SourceFilm& f : kSources) {
        fx::FixtureSpec s;
        s.path = (dir.path() + "/" + f.name + ".avi").toStdString();
        s.codec = f.codec;
        s.width = 160;
        s.height = 120;
        s.frames = f.frames;
        s.gop = 12;
        s.bframes = f.bframes;
        s.radius = 8;
        std::string error;
        ASSERT_TRUE(fx::WriteFixtureFilm(s, &error)) << error;
        std::string bytes;
        ASSERT_TRUE(fx::ReadFileBytes(s.path, &bytes));
        films.push_back(bytes);
    }

    int opened = 0;
    long long worstOpenMs = 0, worstGrowthKb = 0;
    std::string worstOpen, worstGrowth;
    for (int m = shard * kMutantsPerShard; m < (shard + 1) * kMutantsPerShard; ++m) {
        const size_t film = size_t(m) % std::size(kSources);
        const size_t kind = size_t(m / int(std::size(kSources))) % std::size(kKinds);
        const uint32_t seed = kSeed + uint32_t(m);
        const std::string name =
            std::string(kSources[film].name) + ", " + kKindNames[kind] + ", mutant " + std::to_string(m);
        SCOPED_TRACE(name);
        const std::string path = (dir.path() + "/mutant.avi").toStdString();
        ASSERT_TRUE(fx::WriteFileBytes(path, fx::MutateAvi(films[film], kKinds[kind], seed)));

        Outcome o;
        std::string what;
        ASSERT_TRUE(OpenAlone(path, &o, &what)) << what;
        const QString message = QString::fromUtf8(o.message);
        EXPECT_LT(o.openMs, 2000);
        EXPECT_LT(o.seekMs, 2000);
        EXPECT_LT(o.growthKb, 200 * 1024);
        if (o.opened) {
            ++opened;
            EXPECT_GE(o.length, 1);
            EXPECT_LE(o.length, motra::core::kMaxPositionsPerFrame * o.packets) << o.packets << " packets";
            // The index says where the frames are; the frames are what there is.
            if (kKinds[kind] == fx::AviMutation::IndexDamage) {
                EXPECT_LE(o.length, kSources[film].frames);
            }
        } else {
            EXPECT_TRUE(IsGermanRefusal(message)) << message.toStdString();
        }
        if (o.openMs >= worstOpenMs) {
            worstOpenMs = o.openMs;
            worstOpen = name;
        }
        if (o.growthKb >= worstGrowthKb) {
            worstGrowthKb = o.growthKb;
            worstGrowth = name;
        }
    }
    std::printf("%d of %d opened; slowest open: %lld ms (%s); most memory: %lld kB (%s)\n", opened, kMutantsPerShard,
                worstOpenMs, worstOpen.c_str(), worstGrowthKb, worstGrowth.c_str());
}

INSTANTIATE_TEST_SUITE_P(Shards, MutationPass, ::testing::Range(0, kShards));

}  // namespace
