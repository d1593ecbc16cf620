// How fast "Filmanalyse" runs through a film, next to a plain decode loop over the
// same film, and how long the full search of one 640 x 480 picture takes on its own.
// Not a test: it prints figures.
//
//   plain loop   read, decode, convert every frame to RGB32, nothing else
//   analysis     the main window's "Filmanalyse" button, offscreen, strategy
//                "Einfach", slow-down 0, found pixels shown, second search off / on
//   full search  core's full search over the whole picture, no window
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/windows.h"
#include "core/search.h"
#include "findnamed.h"
#include "fixtures/fixturefilm.h"
#include "motraresources.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/unit1.h"

namespace {

using motra::guitest::Find;
using Clock = std::chrono::steady_clock;
// steady_clock never runs backwards, so the result is not negative as long as a is taken before b.
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Decode and convert every frame; returns the frames done and the time taken.
std::pair<int, double> PlainLoop(const std::string& path) {
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return {0, 0};
    avformat_find_stream_info(fmt, nullptr);
    // The -1, -1 arguments ask for no particular stream and no related one, so FFmpeg picks the
    // video stream itself. The index is needed again below to sort out packets of other streams.
    const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, fmt->streams[vs]->codecpar);
    // One thread makes this a single-threaded baseline. The count must be set before
    // avcodec_open2, which sets up the threads.
    dec->thread_count = 1;
    avcodec_open2(dec, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const int w = dec->width, h = dec->height;
    // RGB32 takes 4 bytes a pixel, so 640 x 480 needs 1,228,800 bytes. The buffer is allocated
    // before the clock starts and overwritten by each frame.
    std::vector<uint8_t> rgb(size_t(w) * h * 4);
    SwsContext* sws = nullptr;
    int frames = 0;
    const auto t0 = Clock::now();
    // One packet may yield no frame or several, so this takes frames until the decoder returns an
    // error code: it wants more input, or it is at its end after the flush.
    auto drain = [&] {
        while (avcodec_receive_frame(dec, frame) == 0) {
            ++frames;
            // The context is built at the first frame and reused while size and format stay the
            // same, so the timing includes one set-up.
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
    // A null packet tells the decoder that the input has ended, and it then releases frames it
    // still holds. Without it they would be missing from the count.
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

// One "Filmanalyse" over the whole film; returns the rows written and the time.
std::pair<int, double> Analysis(bool secondSearch) {
    auto* zweitsuche = Find<QCheckBox>(Form1, "CheckBox10");
    // A click toggles the box, so it is made only when the state differs. Unlike setChecked,
    // click() also emits clicked, as a user's click does.
    if (zweitsuche->isChecked() != secondSearch) zweitsuche->click();
    Find<QScrollBar>(Form1, "ScrollBar3")->setValue(Form1->MediaPlayer1->Length());
    auto* filmanalyse = Find<QPushButton>(Form1, "FilmAnalyseBtn");
    const auto t0 = Clock::now();
    // The timing relies on the analysis running inside click(): directly connected slots finish
    // before it returns.
    filmanalyse->click();
    const double s = Seconds(t0, Clock::now());
    const auto* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    int found = 0;
    // Row 0 is the heading, so 301 rows mean 300 measured ones. A row counts as found when its
    // column 1 holds text.
    for (int r = 1; r < t->RowCount(); ++r)
        if (!t->Cell(1, r).isEmpty()) ++found;
    std::printf("    (%d rows, %d with the object)\n", t->RowCount() - 1, found);
    return {t->RowCount() - 1, s};
}

// Renders frame 10 once and searches that same picture in five batches of 2000. The mean time per
// search of the fastest batch is returned, in microseconds: a batch of 0.5 s gives 250.
double FullSearchMicroseconds(const motra::fixtures::FixtureSpec& spec) {
    std::vector<uint32_t> px(size_t(spec.width) * spec.height);
    motra::fixtures::RenderFixtureFrame(spec, 10, px.data());
    const motra::core::Bildansicht bild{px.data(), spec.width, spec.width, spec.height};
    const motra::core::Farbfenster farbe({spec.r, spec.g, spec.b}, 40);
    const motra::core::Bereich all{0, 0, spec.width, spec.height};
    constexpr int kRepeats = 2000;
    // Collects something from every search, so that the optimiser cannot drop the calls as unused
    // work.
    long long sink = 0;
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kRepeats; ++i) {
            const auto box =
                motra::core::Vollsuche(bild, all, farbe, spec.width, spec.height, [&sink](int x, int) { sink += x; });
            sink += box.Mitte().x;
        }
        best = std::min(best, Seconds(t0, Clock::now()) / kRepeats);
    }
    // Makes the value of sink matter to the output, at the cost of one space at most.
    if (sink == 42) std::printf(" ");
    return best * 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin while it is constructed, so the variable must be set
    // before. A value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    QTemporaryDir dir;
    // Without an argument the film has 300 frames. Smaller counts are raised to 10, as is text
    // that atoi reads as 0.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;

    motra::fixtures::FixtureSpec spec;
    spec.path = (dir.path() + "/analysis_bench.avi").toStdString();
    spec.codec = "mjpeg";
    spec.width = 640;
    spec.height = 480;
    spec.frames = frames;
    spec.radius = 14;
    // x runs from 40 to 598 in steps of 2 and starts again after 280 frames; y moves between 220
    // and 259, one pixel every 7 frames. Frame 300 gives (80, 222). With radius 14 the object
    // stays inside the picture.
    spec.centre = [](int f) { return std::pair<int, int>{40 + (f * 2) % 560, 240 + ((f / 7) % 40) - 20}; };
    std::string error;
    if (!motra::fixtures::WriteFixtureFilm(spec, &error)) {
        std::printf("cannot write the film: %s\n", error.c_str());
        return 1;
    }

    motra::InitResources();
    motra::InitSounds();
    // Answers the program's dialogs in place of a user. It lives on main's stack, so it is
    // unregistered before main returns.
    motra::DialogSink sink;
    sink.message = [](const QString& text) { std::printf("message: %s\n", text.toUtf8().constData()); };
    sink.question = [](const QString&) { return false; };
    sink.openFile = [&spec](const QString&) { return QString::fromStdString(spec.path); };
    sink.saveFile = [](const QString&) { return QString(); };
    motra::SetDialogSink(&sink);
    motra::CreateForms();
    Form1->show();
    // The path of the film comes from sink.openFile, so the sink has to be registered before this
    // click.
    Find<QPushButton>(Form1, "Film_Laden")->click();
    Find<QPushButton>(Form1, "AutomatischBtn")->click();
    // Sets the colour directly, without a mouse click in the picture. It is the colour the film's
    // object is specified with.
    Form1->Klickfarbe1 = motra::core::Farbwert({spec.r, spec.g, spec.b});
    Form1->Suchfarbe1 = Form1->Klickfarbe1;
    Form1->Farbanzeige1();
    Find<QRadioButton>(Form1, "RadioGroup2Einfach")->setChecked(true);

    std::printf("640 x 480 MJPEG, %d frames\n", frames);
    constexpr int kRuns = 3;
    // Starting values far above a real run, so the first result replaces them. The three
    // measurements take turns, so that a busy spell of the machine does not fall on one of them
    // alone.
    double plain = 1e9, off = 1e9, on = 1e9;
    int plainFrames = 0, offFrames = 0, onFrames = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto p = PlainLoop(spec.path);
        plainFrames = p.first;
        plain = std::min(plain, p.second);
        const auto a = Analysis(false);
        offFrames = a.first;
        off = std::min(off, a.second);
        const auto b = Analysis(true);
        onFrames = b.first;
        on = std::min(on, b.second);
    }
    const double plainFps = plainFrames / plain;
    std::printf("  plain decode + RGB32 loop      %8.1f frames/s\n", plainFps);
    // A ratio of 1 means as fast as the plain loop. With 300 frames, 0.5 s for the loop and 0.6 s
    // here give 600 and 500 frames/s, ratio 0.833.
    std::printf("  analysis, second search off    %8.1f frames/s   ratio %.3f\n", offFrames / off,
                offFrames / off / plainFps);
    std::printf("  analysis, second search on     %8.1f frames/s   ratio %.3f\n", onFrames / on,
                onFrames / on / plainFps);
    std::printf("  full search of one picture     %8.1f us\n", FullSearchMicroseconds(spec));

    // The windows go while the sink is still registered and the QApplication still exists.
    motra::DestroyForms();
    motra::SetDialogSink(nullptr);
    return 0;
}
