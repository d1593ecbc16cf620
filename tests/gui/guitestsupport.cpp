/*
 * Stands in for the user and the desktop so that window tests can drive the real program. A
 * Workbench builds the program's windows once and answers their dialogs, MakeFilm writes films
 * into its folder, and LoadFilm queues such a path and triggers the menu item whose open dialog
 * takes it. The other helpers type into the windows, trigger menu items or read back what the
 * windows show. They reach the windows through the globals Form1 and Form3, so a Workbench must
 * exist first; UseOffscreenScreen must instead run before the application object.
 */
#include "guitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/windows.h"
#include "core/measurement.h"
#include "motraresources.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"

namespace motra::guitest {

Workbench::Workbench() {
    motra::InitResources();
    motra::InitSounds();
    // The sink is set before CreateForms, so a dialog raised while the windows are built is
    // answered here too. Its answers capture this object, which therefore must outlive the
    // windows.
    sink_.message = [this](const QString& text) { messages << text; };
    sink_.question = [](const QString&) { return false; };
    sink_.openFile = [this](const QString&) { return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst(); };
    sink_.saveFile = [](const QString&) { return QString(); };
    motra::SetDialogSink(&sink_);
    motra::CreateForms();
    Form1->show();
}

Workbench::~Workbench() {
    // The windows go first, so that a message raised while they close still finds the sink.
    motra::DestroyForms();
    motra::SetDialogSink(nullptr);
}

fixtures::FixtureSpec SmallFilmSpec(int frames) {
    fixtures::FixtureSpec s;
    s.width = 160;
    s.height = 120;
    s.frames = frames;
    return s;
}

std::pair<int, int> DiscPath(int f) { return {60 + 7 * f, 100 + 3 * f}; }

fixtures::FixtureSpec DiscFilmSpec(const std::string& codec, int frames) {
    fixtures::FixtureSpec s;
    s.codec = codec;
    s.width = 320;
    s.height = 240;
    s.frames = frames;
    s.centre = DiscPath;
    s.radius = 10;
    s.r = 220;
    s.g = 30;
    s.b = 30;
    return s;
}

QString MakeFilm(const QString& dir, const QString& name, fixtures::FixtureSpec spec) {
    spec.path = (dir + QLatin1Char('/') + name).toStdString();
    std::string error;
    if (!fixtures::WriteFixtureFilm(spec, &error)) {
        qWarning("fixture film %s: %s", qPrintable(name), error.c_str());
        return QString();
    }
    return QString::fromStdString(spec.path);
}

int ShownStamp() {
    const QImage& pic = Find<motra::VideoDisplay>(Form3, "Display")->Surface().Picture();
    // The stamp is read from raw bytes, so the picture is brought to a fixed layout of four bytes
    // a pixel first.
    const QImage img = pic.convertToFormat(QImage::Format_RGB32);
    return fixtures::ReadStampedFrameNumber(img.constBits(), int(img.bytesPerLine()), img.width(), img.height());
}

void UseOffscreenScreen(int w, int h) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform != "offscreen") return;
    // The plugin reads its screens from a file named in the platform's options.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("motra-screen-" + std::to_string(getpid()) + ".json")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // variable names it.
    std::ofstream(path) << "{\"screens\": [{\"name\": \"motra\", \"x\": 0, \"y\": 0, \"width\": " << w
                        << ", \"height\": " << h << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(path));
    std::atexit([] { std::filesystem::remove(path); });
}

QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu")) shown << w;
    return shown;
}

void Trigger(QAction* item) {
    // A failure here leaves only this function; the calling test runs on with the failure
    // recorded.
    QVERIFY2(item->isEnabled(), qPrintable(item->objectName() + QStringLiteral(" is disabled")));
    item->trigger();
}

void TypeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    // Keys arrive one by one, so the field's key rules run for each character.
    QTest::keyClicks(e, text);
}

void TypeColour(int r, int g, int b) {
    TypeInto(Find<QLineEdit>(Form1, "Edit1"), QString::number(r));
    TypeInto(Find<QLineEdit>(Form1, "Edit2"), QString::number(g));
    TypeInto(Find<QLineEdit>(Form1, "Edit3"), QString::number(b));
}

QStringList TableRow(int r) {
    const auto* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    return {t->Cell(0, r), t->Cell(1, r), t->Cell(2, r)};
}

QStringList ExpectedRow(int f, std::pair<int, int> c, int frameRate, int height) {
    const core::RowTexts t = core::AutoRowTexts(f, 0, frameRate, c.first, c.second, 1.0, {0, height});
    return {QString::fromStdString(t.t), QString::fromStdString(t.x), QString::fromStdString(t.y)};
}

void LoadFilm(Workbench& wb, const QString& path) {
    wb.openAnswers << path;
    QAction* item = Find<QAction>(Form1, "MenueFilmladen1");
    if (!item->isEnabled()) qWarning("the menu item \"Film laden\" is disabled");
    item->trigger();
}

}  // namespace motra::guitest
