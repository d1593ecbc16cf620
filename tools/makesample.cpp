// Writes the sample film: a red ball thrown on a parabola in front of a light
// background, 384 x 288, 25 frames/s, 3 s, MJPEG.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fixtures/fixturefilm.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.avi\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);

    motra::fixtures::FixtureSpec spec;
    spec.path = out;
    spec.codec = "mjpeg";
    spec.width = 384;
    spec.height = 288;
    spec.fps = 25;
    spec.frames = 75;
    spec.quality = 2;
    spec.r = 215;
    spec.g = 25;
    spec.b = 30;
    spec.radius = 8;
    spec.texture = false;
    spec.gradient = true;  // light and plain, yet never a uniform (blank-looking) picture
    spec.bgR = 246;
    spec.bgG = 244;
    spec.bgB = 236;
    spec.stampNumber = false;
    // Thrown from the lower left: constant speed to the right, constant
    // acceleration downwards (picture y grows downwards). Apex at frame 40.
    spec.centre = [](int n) {
        const double t = n;                  // in frames
        const double g = 0.2625;             // pixels per frame^2 (164 px/s^2)
        const double vx = 4.2, vy = g * 40;  // pixels per frame
        const double x = 30 + vx * t;
        const double y = 250 - vy * t + 0.5 * g * t * t;
        return std::pair<int, int>{int(std::lround(x)), int(std::lround(y))};
    };
    std::string error;
    if (!motra::fixtures::WriteFixtureFilm(spec, &error)) {
        std::fprintf(stderr, "cannot write the sample film: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
