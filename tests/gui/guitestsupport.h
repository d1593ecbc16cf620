#pragma once
// Shared helpers of the window tests: the program's windows with a dialog sink
// instead of modal boxes, and fixture films made on the spot.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

class QAction;
class QLineEdit;

#include "findnamed.h"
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

// The film of the analysis tests: a red disc (220, 30, 30), radius 10, on a
// 320 x 240 picture, at DiscPath(f) in frame f: inside the picture, away from the
// frame-number stamp at the top.
std::pair<int, int> DiscPath(int f);
fixtures::FixtureSpec DiscFilmSpec(const std::string& codec, int frames = 20);

// Writes a fixture film into dir and returns its path (empty on failure, with
// the reason printed as a test warning).
QString MakeFilm(const QString& dir, const QString& name, fixtures::FixtureSpec spec);

// The frame number stamped into the picture the video window shows now.
int ShownStamp();

// Loads a film through the main window's menu, as a user would.
void LoadFilm(Workbench& wb, const QString& path);

// Chooses a menu item as a user does; it must be enabled.
void Trigger(QAction* item);

// Types text into a field as a user does: the field takes the focus, all of it is
// selected and typed over.
void TypeInto(QLineEdit* e, const QString& text);
// Types the colour an analysis looks for into the main window's fields "Edit1" to "Edit3".
void TypeColour(int r, int g, int b);

// Row r of the main window's measurement table: its t, x and y texts.
QStringList TableRow(int r);
// The row that table should hold for frame f of an analysis that found the object's
// centre at c, uncalibrated, in a film `height` pixels high (the disc film's unless
// given).
QStringList ExpectedRow(int f, std::pair<int, int> c, int frameRate = 25, int height = 240);

// Gives the offscreen platform a screen of w x h pixels (its default is 800 x 800),
// so that where the program places its windows can be checked against a desktop's
// size. Call before the application object exists; does nothing on other platforms.
void UseOffscreenScreen(int w, int h);

// Every top-level window of the program that is shown now.
QList<QWidget*> ShownWindows();

}  // namespace motra::guitest

// A test program's main() on a screen of w x h pixels.
#define MOTRA_GUITEST_MAIN_ON_SCREEN(TestObject, w, h) \
    int main(int argc, char** argv) {                  \
        motra::guitest::UseOffscreenScreen(w, h);      \
        QApplication app(argc, argv);                  \
        TestObject tc;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                     \
        return QTest::qExec(&tc, argc, argv);          \
    }

namespace motra::guitest {}  // namespace motra::guitest
