#include "workbench/forms.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <utility>

#include "evaluation/unit8.h"
#include "measurement/messung.h"
#include "platform/pause.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"
#include "workbench/unit9.h"

TForm1* Form1 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
motra::Messung* Messung1 = nullptr;

namespace motra {
namespace {

QList<QWidget*> OtherWindows() {
    QList<QWidget*> all{Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10};
    all.removeAll(nullptr);
    return all;
}

// The windows hidden when the main window was minimised, to be shown again.
QList<QPointer<QWidget>> gHiddenWithMainWindow;

}  // namespace

void AttachToMainWindow(QWidget* window) {
    if (!window || !Form1 || window == Form1) return;
    // setParent keeps the window's own flags (frameless, on top, dialog) when they
    // are passed on; the window stays hidden until its owner shows it.
    const bool wasVisible = window->isVisible();
    window->setParent(Form1, window->windowFlags() | Qt::Window);
    if (wasVisible) window->show();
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

void CreateForms() {
    Messung1 = new motra::Messung;
    Form1 = new TForm1(*Messung1);
    Form3 = new TForm3(*Messung1);
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6(*Messung1);
    Form7 = new TForm7(*Messung1);
    Form8 = new TForm8(*Messung1);
    Form9 = new TForm9();
    Form10 = new TForm10();
    for (QWidget* w : OtherWindows()) AttachToMainWindow(w);
    // The manual panel belongs to the overlay: a desktop keeps a window in front of
    // the one it belongs to, also when that one fills the screen and is active (as
    // the overlay is after every click on it), where "stay on top" alone loses.
    Form6->setParent(Form7, Form6->windowFlags());
}

void DestroyForms() {
    // The player draws into the video window: take it away before the window goes.
    if (Form1) Form1->MediaPlayer1->SetDisplay(nullptr);
    gHiddenWithMainWindow.clear();
    // The other windows are Form1's children (the manual panel the overlay's): they
    // go first, each on its own, a child before its parent.
    delete Form10;
    delete Form9;
    delete Form8;
    delete Form6;
    delete Form7;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form1;
    delete Messung1;
    Messung1 = nullptr;
    Form1 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
}

}  // namespace motra
