/*
 * Holds the caller in a nested event loop until a condition is met or the program closes. Running
 * waits are listed in Waits(), where WartenPruefen() finds and ends them; a 20 ms timer notices
 * changes nobody announced.
 */
#include "platform/waitloop.h"

#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "platform/pause.h"

namespace motra {
namespace {

// Both pointers lead to objects of a WarteBis() call still running, so it removes its entry before
// returning.
struct Wait {
    QEventLoop* loop;
    const std::function<bool()>* done;
};

std::vector<Wait>& Waits() {
    static std::vector<Wait> w;
    return w;
}

}  // namespace

bool WarteBis(const std::function<bool()>& done) {
    if (ProgramClosing()) return false;
    if (done()) return true;
    QEventLoop loop;
    Waits().push_back({&loop, &done});
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (ProgramClosing() || done()) loop.quit();
    });
    look.start();
    QObject::connect(&ProgramClosingNotice(), &ClosingNotice::Closing, &loop, &QEventLoop::quit);
    loop.exec();
    auto& w = Waits();
    for (auto it = w.begin(); it != w.end(); ++it) {
        if (it->loop == &loop) {
            w.erase(it);
            break;
        }
    }
    // Asked again, since the loop also ends when the application quits.
    return !ProgramClosing() && done();
}

void WartenPruefen() {
    for (const Wait& w : Waits()) {
        if (ProgramClosing() || (*w.done)()) w.loop->quit();
    }
}

int LaufendeWarten() { return static_cast<int>(Waits().size()); }

}  // namespace motra
