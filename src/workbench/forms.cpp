#include "workbench/forms.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "platform/pause.h"
#include "workbench/unit1.h"

TForm1* Form1 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;

namespace motra {
namespace {

// The windows that belong to the main window, in the order they were attached; a
// window destroyed drops out by itself.
QList<QPointer<QWidget>> gOtherWindows;

QList<QWidget*> OtherWindows() {
    QList<QWidget*> all;
    for (const QPointer<QWidget>& w : gOtherWindows)
        if (w) all << w;
    return all;
}

// The windows hidden when the main window was minimised, to be shown again.
QList<QPointer<QWidget>> gHiddenWithMainWindow;

}  // namespace

void AttachToMainWindow(QWidget* window) {
    QWidget* main = Form1;
    if (!window || !main || window == main) return;
    // setParent keeps the window's own flags (frameless, on top, dialog) when they
    // are passed on; the window stays hidden until its owner shows it.
    const bool wasVisible = window->isVisible();
    window->setParent(main, window->windowFlags() | Qt::Window);
    if (wasVisible) window->show();
    gOtherWindows.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!gOtherWindows.contains(window)) gOtherWindows.append(window);
}

void HideWithMainWindow() {
    for (QWidget* w : OtherWindows()) {
        if (!w->isVisible()) continue;
        gHiddenWithMainWindow.append(w);
        w->hide();
    }
}

void ShowWithMainWindow() {
    const QList<QPointer<QWidget>> hidden = std::exchange(gHiddenWithMainWindow, {});
    for (const QPointer<QWidget>& w : hidden)
        if (w) w->show();
}

void EndProgram() {
    // Loops inside handlers (playback, analyses, waits) end at their next pass;
    // waits in event loops of their own end through the closing notice.
    SetProgramClosing(true);
    gHiddenWithMainWindow.clear();
    for (QWidget* w : OtherWindows()) w->hide();
    // exit() rather than quit(): quit() first asks every window to close and gives
    // up when one refuses. exit() also ends every nested event loop (modal dialogs,
    // waits), so control returns to main() as soon as the running handler returns.
    QCoreApplication::exit(0);
}

}  // namespace motra
