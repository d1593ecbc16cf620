// How fast "Filmanalyse" runs through a film, next to a plain decode loop over the
// same film, and how long the full search of one picture takes on its own. Two
// films: 640 x 480 MJPEG as older cameras write it, and 1920 x 1080 H.264 with
// B-frames at 60 frames/s as phones record. Not a test: it prints figures.
//
//   plain loop   read, decode with the player's decoder threads, convert every
//                frame to RGB32 as the player converts it, nothing else
//   analysis     the main window's "Filmanalyse" button, offscreen, slow-down 0,
//                found pixels shown: strategy "Einfach" with the second search off
//                and on, and the strategy a run starts with, "Position vorherbest."
//   full search  core's full search over the whole picture, no window
//
// The ratio is the analysis's frames per second over the plain loop's, each the
// best of a few rounds that take turns.
//
//   analysis_bench [FRAMES]   FRAMES of MJPEG (300), three times as many of H.264
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/windows.h"
#include "core/search.h"
#include "findnamed.h"
#include "fixtures/fixturefilm.h"
#include "motraresources.h"
#include "platform/filmdecoder.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/unit1.h"

namespace {

using motra::guitest::Find;
using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Decode and convert every frame; returns the frames done and the time taken.
std::pair<int, double> PlainLoop(const std::string& path) {
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return {0, 0};
    avformat_find_stream_info(fmt, nullptr);
    const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, fmt->streams[vs]->codecpar);
    motra::FilmDecoder::UseDecoderThreads(dec);
    avcodec_open2(dec, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const int w = dec->width, h = dec->height;
    std::vector<uint8_t> rgb(size_t(w) * h * 4);
    SwsContext* sws = nullptr;
    int frames = 0;
    const auto t0 = Clock::now();
    auto drain = [&] {
        while (avcodec_receive_frame(dec, frame) == 0) {
            ++frames;
            sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format), w, h,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
            uint8_t* dst[4] = {rgb.data()};
            int stride[4] = {w * 4};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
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
    const double s = Seconds(t0, Clock::now());
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return {frames, s};
}

enum class Run { Einfach, EinfachSecondSearch, Vorherbestimmt };
constexpr Run kRuns[] = {Run::Einfach, Run::EinfachSecondSearch, Run::Vorherbestimmt};
constexpr const char* kRunNames[] = {"analysis, Einfach", "analysis, Einfach, second search",
                                     "analysis, Position vorherbest."};

// One "Filmanalyse" over the whole film; returns the rows written and the time.
std::pair<int, double> Analysis(Run run) {
    Find<QRadioButton>(Form1, run == Run::Vorherbestimmt ? "RadioGroup2Vorherbest" : "RadioGroup2Einfach")
        ->setChecked(true);
    auto* zweitsuche = Find<QCheckBox>(Form1, "CheckBox10");
    if (zweitsuche->isChecked() != (run == Run::EinfachSecondSearch)) zweitsuche->click();
    Form1->ScrollBar3->setValue(Form1->MediaPlayer1->Length());
    auto* filmanalyse = Find<QPushButton>(Form1, "FilmAnalyseBtn");
    const auto t0 = Clock::now();
    filmanalyse->click();
    const double s = Seconds(t0, Clock::now());
    return {Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount() - 1, s};
}

int RowsWithTheObject() {
    const auto* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    int found = 0;
    for (int r = 1; r < t->RowCount(); ++r)
        if (!t->Cell(1, r).isEmpty()) ++found;
    return found;
}

double FullSearchMicroseconds(const motra::fixtures::FixtureSpec& spec) {
    std::vector<uint32_t> px(size_t(spec.width) * spec.height);
    motra::fixtures::RenderFixtureFrame(spec, 10, px.data());
    const motra::core::Bildansicht bild{px.data(), spec.width, spec.width, spec.height};
    const motra::core::Farbfenster farbe({spec.r, spec.g, spec.b}, 40);
    const motra::core::Bereich all{0, 0, spec.width, spec.height};
    const int repeats = std::max(50, 600'000'000 / (spec.width * spec.height));
    long long sink = 0;
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto t0 = Clock::now();
        for (int i = 0; i < repeats; ++i) {
            const auto box =
                motra::core::Vollsuche(bild, all, farbe, spec.width, spec.height, [&sink](int x, int) { sink += x; });
            sink += box.Mitte().x;
        }
        best = std::min(best, Seconds(t0, Clock::now()) / repeats);
    }
    if (sink == 42) std::printf(" ");
    return best * 1e6;
}

// 0 ... span and back again: the disc's path turns at the edges, so the position
// the predicting strategy expects stays near the disc.
int Back(int v, int span) {
    const int m = v % (2 * span);
    return m <= span ? m : 2 * span - m;
}

struct BenchFilm {
    const char* title;
    motra::fixtures::FixtureSpec spec;
};

std::vector<BenchFilm> BenchFilms(const QString& dir, int frames) {
    std::vector<BenchFilm> films(2);
    films[0].title = "640 x 480 MJPEG";
    motra::fixtures::FixtureSpec& mjpeg = films[0].spec;
    mjpeg.path = (dir + "/analysis_bench.avi").toStdString();
    mjpeg.codec = "mjpeg";
    mjpeg.width = 640;
    mjpeg.height = 480;
    mjpeg.frames = frames;
    mjpeg.radius = 14;
    mjpeg.centre = [](int f) { return std::pair<int, int>{40 + Back(f * 2, 560), 220 + Back(f / 7, 40)}; };

    films[1].title = "1920 x 1080 H.264";
    motra::fixtures::FixtureSpec& h264 = films[1].spec;
    h264.path = (dir + "/analysis_bench_1080.avi").toStdString();
    h264.codec = "libx264";
    h264.width = 1920;
    h264.height = 1080;
    h264.frames = frames * 3;
    h264.fps = 60;
    h264.gop = 60;  // a key frame a second
    h264.bframes = 2;
    h264.quality = 4;
    h264.radius = 40;
    h264.encoderThreads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    h264.centre = [](int f) { return std::pair<int, int>{100 + Back(f * 2, 1700), 500 + Back(f / 7, 80)}; };
    return films;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    QTemporaryDir dir;
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const std::vector<BenchFilm> films = BenchFilms(dir.path(), frames);
    for (const BenchFilm& film : films) {
        std::string error;
        if (!motra::fixtures::WriteFixtureFilm(film.spec, &error)) {
            std::printf("cannot write the film: %s\n", error.c_str());
            return 1;
        }
    }

    motra::InitResources();
    motra::InitSounds();
    motra::DialogSink sink;
    QString chosen;
    sink.message = [](const QString& text) { std::printf("message: %s\n", text.toUtf8().constData()); };
    sink.question = [](const QString&) { return false; };
    sink.openFile = [&chosen](const QString&) { return chosen; };
    sink.saveFile = [](const QString&) { return QString(); };
    motra::SetDialogSink(&sink);
    motra::CreateForms();
    Form1->show();

    std::printf("decoder threads: %d\n", motra::FilmDecoder::DecoderThreads());
    std::vector<double> ratios;
    for (const BenchFilm& film : films) {
        const motra::fixtures::FixtureSpec& spec = film.spec;
        chosen = QString::fromStdString(spec.path);
        Find<QAction>(Form1, "MenueFilmladen1")->trigger();
        Find<QPushButton>(Form1, "AutomatischBtn")->click();
        Form1->Klickfarbe1 = motra::core::Farbwert({spec.r, spec.g, spec.b});
        Form1->Suchfarbe1 = Form1->Klickfarbe1;
        Form1->Farbanzeige1();

        std::printf("%s, %d frames, %g frames/s\n", film.title, spec.frames, spec.fps);
        constexpr int kRounds = 3;
        double plain = 1e9;
        int plainFrames = 0;
        std::vector<double> best(std::size(kRuns), 1e9);
        std::vector<int> rows(std::size(kRuns), 0), found(std::size(kRuns), 0);
        for (int round = 0; round < kRounds; ++round) {
            const auto p = PlainLoop(spec.path);
            plainFrames = p.first;
            plain = std::min(plain, p.second);
            for (size_t i = 0; i < std::size(kRuns); ++i) {
                const auto a = Analysis(kRuns[i]);
                rows[i] = a.first;
                found[i] = RowsWithTheObject();
                best[i] = std::min(best[i], a.second);
            }
        }
        const double plainFps = plainFrames / plain;
        std::printf("  plain decode + RGB32 loop              %8.1f frames/s\n", plainFps);
        for (size_t i = 0; i < std::size(kRuns); ++i)
            std::printf("  %-38s %8.1f frames/s   ratio %.3f   (%d rows, %d with the object)\n", kRunNames[i],
                        rows[i] / best[i], rows[i] / best[i] / plainFps, rows[i], found[i]);
        std::printf("  full search of one picture             %8.1f us\n", FullSearchMicroseconds(spec));
        ratios.push_back(rows[0] / best[0] / plainFps);
    }
    std::printf("\"Filmanalyse\" (Einfach) against the plain loop:");
    for (size_t i = 0; i < films.size(); ++i) std::printf("  %s %.3f", films[i].title, ratios[i]);
    std::printf("\n");

    motra::DestroyForms();
    motra::SetDialogSink(nullptr);
    return 0;
}
