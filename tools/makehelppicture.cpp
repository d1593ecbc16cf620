// Makes the help window's example picture from the program itself: the main
// window's film control panel with a 24-frame film loaded, frame 14 shown and
// frames 9 to 22 chosen, cut to the strip with the position bar, the frame
// counter, the S and E buttons, the range bar with its markers and the range,
// and written as a JPEG with libjpeg.
//
//   QT_QPA_PLATFORM=offscreen motra_makehelppicture OUTPUT.jpg
//
// The build target "helppicture" runs it into resources/pictures.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "app/windows.h"
#include "core/helplayout.h"
#include "findnamed.h"
#include "fixtures/fixturefilm.h"
#include "motraresources.h"
#include "platform/messages.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "workbench/extrackbar.h"
#include "workbench/unit1.h"

namespace {

using motra::guitest::Find;

// The strip of the panel the picture shows: from the step-back button's left
// edge and the position bar's top.
constexpr int kLinks = 2;
constexpr int kOben = 56;

bool WriteJpeg(const QImage& picture, const char* path, int quality) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;

    motra::fixtures::FixtureSpec spec;
    spec.path = (dir.path() + QStringLiteral("/beispiel.avi")).toStdString();
    spec.frames = 24;
    std::string error;
    if (!motra::fixtures::WriteFixtureFilm(spec, &error)) {
        std::fprintf(stderr, "cannot write the film: %s\n", error.c_str());
        return 1;
    }

    motra::InitResources();
    motra::InitSounds();
    motra::DialogSink sink;
    sink.message = [](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); };
    sink.question = [](const QString&) { return false; };
    sink.openFile = [&spec](const QString&) { return QString::fromStdString(spec.path); };
    sink.saveFile = [](const QString&) { return QString(); };
    motra::SetDialogSink(&sink);
    motra::CreateForms();
    Form1->show();
    Find<QAction>(Form1, "MenueFilmladen1")->trigger();

    // Choose frames 9 to 22 with the S and E buttons, as a user would, then show 14.
    auto* filmtrackbar = Find<TExTrackBar>(Form1, "Filmtrackbar");
    filmtrackbar->SetPosition(9);
    Find<QToolButton>(Form1, "SpeedButton5")->click();
    filmtrackbar->SetPosition(22);
    Find<QToolButton>(Form1, "SpeedButton6")->click();
    filmtrackbar->SetPosition(14);
    motra::Pause(50);
    Form1->Bildnummer();
    const auto* label1 = Find<QLabel>(Form1, "Label1");
    const QString counter = label1->text(), range = Find<QLabel>(Form1, "Label9")->text();
    if (counter != QStringLiteral("14/24") || range != QStringLiteral("9-22")) {
        std::fprintf(stderr, "unexpected panel: %s, %s\n", qPrintable(counter), qPrintable(range));
        return 1;
    }
    // The strip ends just after the frame counter. Where this desktop's font
    // draws the counter wider than the picture allows, a slightly wider strip is
    // taken and scaled down evenly, so that the counter is seen whole.
    const int breite = motra::core::kBeispielBildBreite, hoehe = motra::core::kBeispielBildHoehe;
    const int zaehlerEnde = label1->x() + label1->fontMetrics().horizontalAdvance(counter) + 3;
    const int quelleBreite = std::max(breite, zaehlerEnde - kLinks);
    const int quelleHoehe = (hoehe * quelleBreite + breite / 2) / breite;
    const QImage panel = Find<QFrame>(Form1, "Panel1")->grab().toImage();
    QImage strip = panel.copy(kLinks, kOben, quelleBreite, quelleHoehe);
    if (strip.size() != QSize(breite, hoehe))
        strip = strip.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool ok = WriteJpeg(strip, argv[1], 92);
    motra::DestroyForms();
    motra::SetDialogSink(nullptr);
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
