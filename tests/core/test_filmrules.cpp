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
