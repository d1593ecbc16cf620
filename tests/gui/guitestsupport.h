#pragma once
// Shared helpers of the window tests: the program's windows with a dialog sink
// instead of modal boxes, and fixture films made on the spot.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "fixtures/fixturefilm.h"
#include "platform/messages.h"

namespace motra::guitest {

// Creates the windows once for the test program and answers every dialog:
// messages are recorded, the open dialog returns the next queued path ("" =
// cancel).
class Workbench {
public:
    Workbench();
    ~Workbench();
    QStringList messages;
    QStringList openAnswers;
    QString Dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    DialogSink sink_;
};

// The small film most window tests load: 160 x 120 pixels, the given number of
// frames, everything else as the fixture writer's defaults.
fixtures::FixtureSpec SmallFilmSpec(int frames);

// Writes a fixture film into dir and returns its path (empty on failure, with
// the reason printed as a test warning).
QString MakeFilm(const QString& dir, const QString& name, fixtures::FixtureSpec spec);

// The frame number stamped into the picture the video window shows now.
int ShownStamp();

// Loads a film through the main window's menu, as a user would.
void LoadFilm(Workbench& wb, const QString& path);

}  // namespace motra::guitest
