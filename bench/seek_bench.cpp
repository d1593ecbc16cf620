// How fast the film player steps and seeks, next to a plain decode loop over the
// same film. Not a test: it prints figures.
//
//   stepping  Position 1, 2, 3, ... through the film, each frame drawn into a
//             display at its natural size, against decode + convert to RGB32
//             with the player's decoder threads
//   seeks     random positions (fixed seed): mean and worst time, against the
//             time to decode one whole group of pictures from its key frame,
//             with the same threads
//   opening   time to open (index built, first frame shown) against one plain
//             decode pass over the same film, for short and long films with
//             B-frames (the aim: a tenth of the pass at most)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fixtures/fixturefilm.h"
#include "platform/filmdecoder.h"
#include "platform/mediaplayer.h"
#include "platform/videodisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// A seek that fails would time nothing: the benchmark stops with the player's words.
void Seek(motra::MediaPlayer& player, int frame) {
    if (player.SetPosition(frame)) return;
    std::fprintf(stderr, "seek to frame %d failed: %s\n", frame, qPrintable(player.LastErrorDetail()));
    std::exit(1);
}

// One result of PlainLoop. All zeros means the film could not be opened; with wholeFilm false only
// groupSeconds is filled.
struct PlainResult {
    int frames = 0;
    double seconds = 0;       // decode and convert every frame
    double groupSeconds = 0;  // decode the first group only
};

// The plain way: read, decode (with the threads the player decodes with), convert
// every frame to RGB32, nothing else.
PlainResult PlainLoop(const std::string& path, int group, bool wholeFilm = true) {
    // Pass 0 times the whole film, pass 1 only its first group. Both share the demuxer, packet,
    // frame and picture buffer, while the decoder and the scaler are made anew for each pass.
    PlainResult r;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return r;
    const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // The size comes from the stream's parameters, because no decoder is open at this point.
    const int w = fmt->streams[vs]->codecpar->width, h = fmt->streams[vs]->codecpar->height;
    std::vector<uint8_t> rgb(size_t(w) * h * 4);
    for (int pass = wholeFilm ? 0 : 1; pass < 2; ++pass) {
        // A decoder that has been flushed at the end of a film takes no more packets as it stands,
        // so pass 1 gets a fresh one.
        AVCodecContext* dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, fmt->streams[vs]->codecpar);
        // Has to come before avcodec_open2, which reads the thread settings.
        motra::FilmDecoder::UseDecoderThreads(dec);
        avcodec_open2(dec, codec, nullptr);
        // Pass 0 leaves the demuxer at the end of the film. Without going back, pass 1 would find
        // no packets.
        av_seek_frame(fmt, vs, 0, AVSEEK_FLAG_BACKWARD);
        SwsContext* sws = nullptr;
        int frames = 0;
        const bool groupOnly = pass == 1;
        // Opening the decoder and going back to the start are done by now, so neither is in the
        // figure.
        const auto t0 = Clock::now();
        auto drain = [&] {
            while (avcodec_receive_frame(dec, frame) == 0) {
                ++frames;
                // The group pass converts only frame number `group`, much as a seek to the group's
                // last picture has to show only that one. With a group of 250, 249 frames are
                // decoded without conversion. The drain may go past 250, but the count equals it
                // just once.
                if (!groupOnly || frames == group) {
                    sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format), w, h,
                                               AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
                    uint8_t* dst[4] = {rgb.data()};
                    int stride[4] = {w * 4};
                    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
                }
                av_frame_unref(frame);
            }
        };
        // The group pass stops reading as soon as enough frames have come out. Decoder threads and
        // B-frames delay the output, so more packets than `group` may have been read by then, and
        // that work is part of the time.
        while ((!groupOnly || frames < group) && av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == vs) avcodec_send_packet(dec, pkt);
            av_packet_unref(pkt);
            drain();
        }
        // Only the whole-film pass needs the frames still held back in the decoder; the group pass
        // already has its last picture.
        if (!groupOnly) {
            avcodec_send_packet(dec, nullptr);
            drain();
        }
        const auto t1 = Clock::now();
        if (groupOnly) {
            r.groupSeconds = Seconds(t0, t1);
        } else {
            r.frames = frames;
            r.seconds = Seconds(t0, t1);
        }
        sws_freeContext(sws);
        avcodec_free_context(&dec);
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avformat_close_input(&fmt);
    return r;
}

// Writes one film, opens it, then measures stepping and random seeks against PlainLoop. If writing
// or opening fails, it prints the reason and returns, so the next film still gets its turn; a
// failed seek ends the whole program.
void Bench(const char* title, const motra::fixtures::FixtureSpec& spec) {
    std::string error;
    const auto w0 = Clock::now();
    if (!motra::fixtures::WriteFixtureFilm(spec, &error)) {
        std::printf("%s: cannot write the film: %s\n", title, error.c_str());
        return;
    }
    const auto w1 = Clock::now();
    // In MJPEG every picture stands alone, so a group is one frame.
    const int group = spec.codec == "mjpeg" ? 1 : spec.gop;
    std::printf("\n%s: %dx%d %s, %d frames, group %d (written in %.2f s)\n", title, spec.width, spec.height,
                spec.codec.c_str(), spec.frames, group, Seconds(w0, w1));

    motra::MediaPlayer player;
    motra::VideoDisplay display;
    QString message;
    const auto o0 = Clock::now();
    if (!player.Open(QString::fromStdString(spec.path), &message)) {
        std::printf("  cannot open: %s\n", message.toUtf8().constData());
        return;
    }
    const auto o1 = Clock::now();
    // Attached after o1 is taken, so the opening time contains nothing of the display's work.
    display.resize(player.NaturalSize());
    player.SetDisplay(&display);
    const int n = player.Length();

    // The machine may be busy: the plain loop and the player take turns, and
    // every figure is the best of its runs.
    constexpr int kRuns = 5;
    PlainResult plain;
    // The fields default to 0, which would win every std::min below, so they start at a huge value
    // instead.
    plain.seconds = plain.groupSeconds = 1e9;
    double stepSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const PlainResult r = PlainLoop(spec.path, group);
        plain.frames = r.frames;
        plain.seconds = std::min(plain.seconds, r.seconds);
        plain.groupSeconds = std::min(plain.groupSeconds, r.groupSeconds);
        // Back to the start outside the clock, so that each run times the same steps.
        Seek(player, 0);
        const auto s0 = Clock::now();
        // Position 0 is already reached, so a film of 500 frames gives 499 timed steps. stepFps
        // divides by the same n - 1.
        for (int f = 1; f < n; ++f) Seek(player, f);
        stepSeconds = std::min(stepSeconds, Seconds(s0, Clock::now()));
    }
    const double plainFps = plain.frames / plain.seconds;
    const double stepFps = (n - 1) / stepSeconds;

    // The fixed seed gives the same numbers in each run, so figures of different builds can be
    // compared. How the distribution maps them to positions may differ between standard libraries.
    std::mt19937 gen(4711u);
    // Both bounds are included: 0 and n can each be drawn.
    std::uniform_int_distribution<int> pick(0, n);
    const int seeks = 200;
    double total = 0, worst = 0;
    // Starts at -1 so that the first seek sets hardFrom and hardTo even if it decodes no frame.
    long long decodedWorst = -1, decodedTotal = 0;
    int hardFrom = 0, hardTo = 0;  // the seek that decodes the most
    for (int i = 0; i < seeks; ++i) {
        // The start is kept along with the target, because the work of a seek can depend on where
        // the player stands.
        const int from = player.Position();
        const int f = pick(gen);
        const long long d0 = player.DecodedFrames();
        const auto t0 = Clock::now();
        Seek(player, f);
        const double t = Seconds(t0, Clock::now());
        // The player's counter keeps running, so the difference is what this one seek decoded.
        const long long d = player.DecodedFrames() - d0;
        total += t;
        worst = std::max(worst, t);
        decodedTotal += d;
        // Chosen by decoded frames and not by time, since a time may be spoilt by other load on
        // the machine. The slowest seek can therefore be a different one. On a tie the earlier
        // seek stays.
        if (d > decodedWorst) {
            decodedWorst = d;
            hardFrom = from;
            hardTo = f;
        }
    }
    double hardest = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        // With false the whole-film pass is left out, and only the group time is refreshed, in
        // turn with the seek it is compared with.
        plain.groupSeconds = std::min(plain.groupSeconds, PlainLoop(spec.path, group, false).groupSeconds);
        // Puts the player back where the hard seek began, outside the clock; only the jump to
        // hardTo is timed.
        Seek(player, hardFrom);
        const auto t0 = Clock::now();
        Seek(player, hardTo);
        hardest = std::min(hardest, Seconds(t0, Clock::now()));
    }

    std::printf("  open (index built)         %8.1f ms, %d frames\n", Seconds(o0, o1) * 1e3, n);
    std::printf("  plain decode + RGB32 loop  %8.1f frames/s\n", plainFps);
    std::printf("  player stepping            %8.1f frames/s   ratio %.3f\n", stepFps, stepFps / plainFps);
    // Seconds to milliseconds: 200 seeks in 3 s give a mean of 15 ms.
    std::printf("  random seeks (%d)         mean %7.2f ms, worst %7.2f ms\n", seeks, total / seeks * 1e3,
                worst * 1e3);
    std::printf("                             decoded frames per seek: mean %.1f, worst %lld\n",
                double(decodedTotal) / seeks, decodedWorst);
    std::printf("  one whole group decoded    %8.2f ms\n", plain.groupSeconds * 1e3);
    // A ratio of 1 means that the hardest seek takes as long as decoding one group and converting
    // its last picture.
    std::printf("  hardest seek (%d -> %d)    %8.2f ms   ratio to one group %.2f\n", hardFrom, hardTo,
                hardest * 1e3, hardest / plain.groupSeconds);
}

// One plain pass: read and decode every frame, nothing else.
double PlainDecodeSeconds(const std::string& path) {
    // Returns 0 if the film cannot be opened; the table in main then prints a ratio of 0 instead
    // of dividing by it.
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return 0;
    const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, fmt->streams[vs]->codecpar);
    // One thread here, unlike PlainLoop above, so the pass that opening is compared with does not
    // use the player's thread settings.
    dec->thread_count = 1;
    avcodec_open2(dec, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto t0 = Clock::now();
    while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == vs) avcodec_send_packet(dec, pkt);
        av_packet_unref(pkt);
        while (avcodec_receive_frame(dec, frame) == 0) av_frame_unref(frame);
    }
    // Flushes the decoder, so that the last frames it holds back are decoded within the time as
    // well.
    avcodec_send_packet(dec, nullptr);
    while (avcodec_receive_frame(dec, frame) == 0) av_frame_unref(frame);
    const double seconds = Seconds(t0, Clock::now());
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return seconds;
}

// One line of the closing table. Times are kept in seconds and turned into milliseconds when
// printed.
struct OpenRow {
    std::string title;
    int frames = 0;
    double openSeconds = 0;
    double plainSeconds = 0;
    double decodingOpenSeconds = 0;  // the order learnt by one decode at open
};

// Writes a film, takes the best of three openings and deletes the film again. The spec is passed
// by value because stampNumber is changed here, and the caller goes on using its own copy.
OpenRow OpenBench(const char* title, motra::fixtures::FixtureSpec spec) {
    OpenRow row;
    row.title = title;
    row.frames = spec.frames;
    std::string error;
    // Long films carry no stamps (a stamp counts to 4095 only).
    spec.stampNumber = spec.frames <= motra::fixtures::kMaxStampedFrame + 1;
    if (!motra::fixtures::WriteFixtureFilm(spec, &error)) {
        std::printf("%s: cannot write the film: %s\n", title, error.c_str());
        return row;
    }
    row.openSeconds = row.plainSeconds = 1e9;
    for (int run = 0; run < 3; ++run) {
        // A new player for each run, so that no opening profits from the state of the one before.
        motra::MediaPlayer player;
        QString message;
        const auto t0 = Clock::now();
        if (!player.Open(QString::fromStdString(spec.path), &message)) {
            std::printf("  cannot open: %s\n", message.toUtf8().constData());
            return row;
        }
        row.openSeconds = std::min(row.openSeconds, Seconds(t0, Clock::now()));
        if (player.Length() != spec.frames) std::printf("  %s: Length %d, not %d\n", title, player.Length(), spec.frames);
        // Films of up to 1000 frames get three plain passes and the best counts; longer ones get a
        // single pass to save time. So 500 frames are decoded three times, 15000 once.
        if (run == 0 || spec.frames <= 1000) row.plainSeconds = std::min(row.plainSeconds, PlainDecodeSeconds(spec.path));
    }
    {
        // Opened once for comparison, with the frame order found by decoding. The inner block
        // closes the film before it is removed below. If opening fails, the row keeps 0.
        motra::FilmDecoder decoding(motra::FilmDecoder::OrderSource::Decoding);
        const auto t0 = Clock::now();
        if (decoding.Open(spec.path)) row.decodingOpenSeconds = Seconds(t0, Clock::now());
    }
    std::remove(spec.path.c_str());
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, whose constructor chooses the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    // Each figure as soon as it is known, also when the output is a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    // 500 frames unless told otherwise, and never fewer than 10.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;

    motra::fixtures::FixtureSpec mjpeg;
    mjpeg.path = (dir.path() + "/bench_mjpeg.avi").toStdString();
    mjpeg.codec = "mjpeg";
    mjpeg.width = 640;
    mjpeg.height = 480;
    mjpeg.frames = frames;
    mjpeg.radius = 30;
    Bench("MJPEG", mjpeg);

    // Each spec is a copy that changes only what differs: this one keeps the frame count and
    // radius, and the two after it keep 720 x 576 and the group of 250.
    motra::fixtures::FixtureSpec mpeg4 = mjpeg;
    mpeg4.path = (dir.path() + "/bench_mpeg4.avi").toStdString();
    mpeg4.codec = "mpeg4";
    mpeg4.width = 720;
    mpeg4.height = 576;
    mpeg4.gop = 250;
    Bench("MPEG-4", mpeg4);

    motra::fixtures::FixtureSpec bframes = mpeg4;
    bframes.path = (dir.path() + "/bench_mpeg4b.avi").toStdString();
    bframes.bframes = 2;
    Bench("MPEG-4 with B-frames", bframes);

    // Copied from mpeg4 and not from bframes, so the B-frames have to be set again.
    motra::fixtures::FixtureSpec h264 = mpeg4;
    h264.path = (dir.path() + "/bench_h264b.avi").toStdString();
    h264.codec = "libx264";
    h264.bframes = 2;
    Bench("H.264 with B-frames (open groups)", h264);

    // Opening against one plain decode pass. MOTRA_BENCH_LONG sets the long
    // films' length (15000 unless told).
    const int longFrames = qEnvironmentVariableIsEmpty("MOTRA_BENCH_LONG")
                               ? 15000
                               : std::max(100, qEnvironmentVariableIntValue("MOTRA_BENCH_LONG"));
    std::vector<OpenRow> rows;
    // Two lengths and two codecs give four rows. Both lengths can use the same path, because
    // OpenBench deletes its film once it has measured it.
    for (int n : {frames, longFrames}) {
        bframes.frames = n;
        bframes.path = (dir.path() + "/open_mpeg4b.avi").toStdString();
        rows.push_back(OpenBench("MPEG-4, 2 B-frames", bframes));
        h264.frames = n;
        h264.path = (dir.path() + "/open_h264b.avi").toStdString();
        rows.push_back(OpenBench("H.264, 2 B-frames, open groups", h264));
    }
    std::printf("\nOpening (720x576, group 250) against one plain decode pass\n");
    std::printf("  %-32s %7s %10s %14s %8s %18s\n", "film", "frames", "open ms", "plain pass ms", "ratio",
                "open by decoding ms");
    // The ratio is opening time over pass time: 20 ms against 2000 ms prints 0.0100, and the aim
    // of a tenth is 0.1000.
    for (const OpenRow& r : rows)
        std::printf("  %-32s %7d %10.1f %14.1f %8.4f %18.1f\n", r.title.c_str(), r.frames, r.openSeconds * 1e3,
                    r.plainSeconds * 1e3, r.plainSeconds > 0 ? r.openSeconds / r.plainSeconds : 0.0,
                    r.decodingOpenSeconds * 1e3);
    return 0;
}
