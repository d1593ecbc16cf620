#include "core/filmrules.h"

#include <gtest/gtest.h>

#include <string>

using namespace motra::core;

namespace {

TEST(FilmRules, AviEnding) {
    const std::pair<const char*, bool> cases[] = {
        {"film.avi", true},        {"film.AVI", true},     {"film.Avi", true},
        {"/home/u/Filme/a b.avi", true}, {".avi", true},
        {"film.aVi", false},       {"film.avI", false},    {"film.AVi", false},
        {"film.mpg", false},       {"avi", false},         {"", false},
        {"film.avi ", false},      {"film.avi.txt", false}, {"filmavi", false},
        {"film_avi", false},
    };
    for (const auto& [name, ok] : cases) {
        EXPECT_EQ(HasAviEnding(name), ok) << '"' << name << '"';
    }
    EXPECT_STREQ(kMsgKeinAvi, "Dies ist kein .avi - Film.");
}

TEST(FilmRules, AnalysedSizeAndWindow) {
    struct {
        int w, h;
        int aw, ah;
        const char* label;
        int winW, winH;
        bool reduced = false;
    } const cases[] = {
        {320, 240, 320, 240, "Abmessungen:320/240", 320, 240},
        {640, 480, 640, 480, "Abmessungen:640/480", 384, 288},
        {720, 576, 360, 288, "720x576, verringert auf 360/288", 360, 288, true},
        {384, 288, 384, 288, "Abmessungen:384/288", 384, 288},
        {352, 289, 352, 289, "Abmessungen:352/289", 384, 288},
        {720, 480, 720, 480, "Abmessungen:720/480", 384, 288},
        {576, 720, 576, 720, "Abmessungen:576/720", 384, 288},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const AnalysedSize a = AnalysedPictureSize(c.w, c.h);
        EXPECT_EQ(a.width, c.aw);
        EXPECT_EQ(a.height, c.ah);
        EXPECT_EQ(a.label, c.label);
        EXPECT_EQ(a.reduced, c.reduced);
        const Size win = VideoWindowSize(a.width, a.height);
        EXPECT_EQ(win.width, c.winW);
        EXPECT_EQ(win.height, c.winH);
    }
}

TEST(FilmRules, WindowPixelToPicturePixel) {
    struct {
        int shown, start, length, pictureLength;
        int picture;
    } const cases[] = {
        // 640 shown in 384 (a 4:3 film reduced): x * 640 div 384.
        {0, 0, 384, 640, 0},
        {96, 0, 384, 640, 160},
        {1, 0, 384, 640, 1},
        {383, 0, 384, 640, 638},
        {384, 0, 384, 640, 640},
        {288, 0, 288, 480, 480},
        // 1080 lines shown as 216 from row 36 of the 384 x 288 window (a 16:9 film).
        {36, 36, 216, 1080, 0},
        {37, 36, 216, 1080, 5},
        {251, 36, 216, 1080, 1075},
        {252, 36, 216, 1080, 1080},
        // On the bars around it: before the picture negative, after it past its end.
        {35, 36, 216, 1080, -5},
        {0, 36, 216, 1080, -180},
        {287, 36, 216, 1080, 1255},
        // One to one.
        {17, 0, 320, 320, 17},
        {-3, 0, 320, 320, -3},
        // 1920 shown in 876 (a window scaled to fit the screen).
        {438, 0, 876, 1920, 960},
        {875, 0, 876, 1920, 1917},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureFromShown(c.shown, c.start, c.length, c.pictureLength), c.picture)
            << c.shown << " of " << c.start << "+" << c.length << " -> " << c.pictureLength;

    // Every window pixel of the picture lies in the range that shows its picture pixel,
    // and every picture pixel that is shown at all is shown from ShownFromPicture on.
    struct {
        int start, length, pictureLength;
    } const axes[] = {{0, 384, 640}, {36, 216, 1080}, {0, 876, 1920}, {12, 360, 720}, {0, 320, 320}, {0, 493, 720}};
    for (const auto& a : axes) {
        SCOPED_TRACE(testing::Message() << a.start << "+" << a.length << " -> " << a.pictureLength);
        for (int s = a.start; s < a.start + a.length; ++s) {
            const int p = PictureFromShown(s, a.start, a.length, a.pictureLength);
            ASSERT_GE(p, 0);
            ASSERT_LT(p, a.pictureLength);
            ASSERT_LE(ShownFromPicture(p, a.start, a.length, a.pictureLength), s);
            ASSERT_GT(ShownFromPicture(p + 1, a.start, a.length, a.pictureLength), s);
        }
        EXPECT_EQ(ShownFromPicture(0, a.start, a.length, a.pictureLength), a.start);
        EXPECT_EQ(ShownFromPicture(a.pictureLength, a.start, a.length, a.pictureLength), a.start + a.length);
    }
    // A point: the disc at (40, 60) of a 640 x 480 picture, clicked at (24, 36) of the
    // reduced window; a click on the bar above a 16:9 picture lies outside it.
    const Point p = PictureFromShown(Point{24, 36}, Rechteck{0, 0, 384, 288}, 640, 480);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, 60);
    EXPECT_LT(PictureFromShown(Point{100, 10}, Rechteck{0, 36, 384, 216}, 1920, 1080).y, 0);
}

TEST(FilmRules, ShownSpan) {
    // The window pixels a mark on one picture pixel covers: those that show the pixel,
    // or the one where it would be shown when a reduced picture shows it nowhere.
    struct {
        int picture, start, length, pictureLength;
        ShownPixels span;
    } const cases[] = {
        // 640 shown in 384: picture pixel 2 falls between window pixels 2 and 3.
        {0, 0, 384, 640, {0, 1}},
        {1, 0, 384, 640, {1, 2}},
        {2, 0, 384, 640, {2, 3}},
        {3, 0, 384, 640, {2, 3}},
        {638, 0, 384, 640, {383, 384}},
        // 1080 lines shown as 216 from row 36.
        {0, 36, 216, 1080, {36, 37}},
        {4, 36, 216, 1080, {37, 38}},
        {5, 36, 216, 1080, {37, 38}},
        {1075, 36, 216, 1080, {251, 252}},
        // One to one, and (never done by the program, but the rule holds) enlarged.
        {17, 0, 320, 320, {17, 18}},
        {5, 0, 640, 320, {10, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownSpan(c.picture, c.start, c.length, c.pictureLength), c.span)
            << c.picture << " of " << c.pictureLength << " in " << c.start << "+" << c.length;
}

TEST(FilmRules, ReducedWindowKeepsTheAspectRatio) {
    // A film taller than 288 lines is shown in the 384 x 288 window at one scale for
    // both axes, centred.
    struct {
        int w, h;
        Rechteck shown;
    } const cases[] = {
        {640, 480, {0, 0, 384, 288}},  {1920, 1080, {0, 36, 384, 216}}, {1280, 720, {0, 36, 384, 216}},
        {640, 360, {0, 36, 384, 216}}, {576, 720, {77, 0, 230, 288}},   {720, 480, {0, 16, 384, 256}},
        {352, 289, {16, 0, 351, 288}},
    };
    for (const auto& c : cases) {
        const Size win = VideoWindowSize(c.w, c.h);
        EXPECT_EQ(Einpassen(win.width, win.height, c.w, c.h), c.shown) << c.w << "x" << c.h;
    }
}

TEST(FilmRules, FitSize) {
    struct {
        int w, h, maxW, maxH;
        int fw, fh;
    } const cases[] = {
        {640, 480, 1000, 1000, 640, 480}, {640, 480, 640, 480, 640, 480},   {1920, 1080, 985, 493, 876, 493},
        {1920, 1080, 960, 900, 960, 540}, {1280, 720, 1219, 493, 876, 493}, {2000, 200, 1361, 718, 1361, 136},
        {640, 480, 0, -5, 1, 1},
    };
    for (const auto& c : cases) {
        const Size s = FitSize(c.w, c.h, c.maxW, c.maxH);
        EXPECT_EQ(s.width, c.fw) << c.w << "x" << c.h << " in " << c.maxW << "x" << c.maxH;
        EXPECT_EQ(s.height, c.fh) << c.w << "x" << c.h << " in " << c.maxW << "x" << c.maxH;
    }
}

TEST(FilmRules, RunPictureSize) {
    // The video window of a film taller than 288 lines at Top 20, the result window at
    // (381, 50); the action panel begins at screen row 543 (the main window maximised).
    const Point video{5, 20}, low{5, 88}, result{kResultWindowLeft, kResultWindowTop};
    struct {
        int screenW, screenH;
        int w, h;
        Point video;
        int actionTop;
        int sw, sh;
    } const cases[] = {
        // Films that fit keep their size, wherever the action panel lies.
        {1366, 768, 320, 240, low, 543, 320, 240},
        {1366, 768, 640, 480, video, 543, 640, 480},
        {1366, 768, 640, 480, video, 471, 640, 480},
        {1366, 768, 800, 600, video, 543, 800, 600},
        {1600, 1000, 1024, 768, video, 543, 1024, 768},
        {1280, 1024, 640, 480, video, 543, 640, 480},
        // Others end above the action panel at one scale.
        {1366, 768, 1280, 720, video, 543, 876, 493},
        {1366, 768, 1920, 1080, video, 543, 876, 493},
        {1600, 1000, 1920, 1080, video, 543, 876, 493},
        {1600, 1000, 1280, 720, video, 543, 876, 493},
        {1366, 768, 1920, 1080, video, 471, 748, 421},
        // A film that fits the screen but leaves no strip below for "Abbrechen".
        {1366, 768, 960, 700, video, 543, 676, 493},
        // Wide and short: the width decides.
        {1366, 768, 2000, 200, low, 543, 985, 99},
        // An action panel too high up to end above: the screen's room decides.
        {1366, 768, 1920, 1080, video, 120, 985, 554},
    };
    for (const auto& c : cases) {
        const Size s = RunPictureSize(c.w, c.h, c.video, result, Bereich{0, 0, c.screenW, c.screenH}, c.actionTop);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.screenW << "x" << c.screenH);
        EXPECT_EQ(s.width, c.sw);
        EXPECT_EQ(s.height, c.sh);
        // Every window inside the screen.
        for (const Point& at : {c.video, result}) {
            EXPECT_LE(at.x + s.width, c.screenW);
            EXPECT_LE(at.y + s.height, c.screenH);
        }
    }
}

TEST(FilmRules, RunControlsPlace) {
    // "Abbrechen" and the indicator on the colour panel, 188 x 32 at (566, 426).
    const Bereich controls{566, 426, 754, 458};
    struct {
        Bereich video, result;
        Point at;
    } const cases[] = {
        // A 320 x 240 film: nothing covers them.
        {{5, 88, 325, 328}, {381, 50, 701, 290}, {566, 426}},
        // 640 x 480: both windows do; below the lower one, at the main window's left.
        {{5, 20, 645, 500}, {381, 50, 1021, 530}, {7, 534}},
        // Only the video window reaches down.
        {{5, 20, 805, 620}, {381, 50, 600, 300}, {7, 624}},
        // Only the result window covers them.
        {{5, 88, 325, 328}, {381, 50, 1257, 543}, {7, 547}},
        // Touching edges do not cover.
        {{5, 20, 566, 500}, {754, 50, 900, 426}, {566, 426}},
    };
    for (const auto& c : cases) {
        const Point p = RunControlsPlace(controls, c.video, c.result, 7);
        EXPECT_EQ(p.x, c.at.x);
        EXPECT_EQ(p.y, c.at.y);
    }
}

TEST(FilmRules, TextsAboutTheFilm) {
    EXPECT_EQ(FrameCounterText(0, 250), "0/250");
    EXPECT_EQ(FrameCounterText(120, 500), "120/500");
    const std::pair<const char*, const char*> names[] = {
        {"/home/u/Filme/Fall.avi", "Fall.avi"},
        {"Fall.avi", "Fall.avi"},
        {"C:\\Filme\\Pendel.AVI", "Pendel.AVI"},
        {"/a\\b/c.avi", "c.avi"},
        {"/home/u/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : names) {
        EXPECT_EQ(FileNameWithoutFolders(path), name) << path;
    }
    EXPECT_EQ(MainCaptionForFilm("/home/u/Filme/Fall.avi"), "MOTRA - Fall.avi");
}

}  // namespace
