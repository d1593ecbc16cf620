#include "app/windows.h"

#include <QObject>

#include "evaluation/unit8.h"
#include "measurement/messung.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"
#include "workbench/unit9.h"

TForm8* Form8 = nullptr;
motra::Messung* Messung1 = nullptr;

namespace motra {

void CreateForms() {
    Messung1 = new Messung;
    Form1 = new TForm1(*Messung1);
    Form3 = new TForm3(*Messung1);
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6(*Messung1);
    Form7 = new TForm7(*Messung1);
    // The evaluation reads the measurement and asks the main window for the rest.
    Form8 = new TForm8(*Messung1, *Form1);
    Form9 = new TForm9();
    Form10 = new TForm10();
    for (QWidget* w : std::initializer_list<QWidget*>{Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10})
        AttachToMainWindow(w);
    // The manual panel belongs to the overlay: a desktop keeps a window in front of
    // the one it belongs to, also when that one fills the screen and is active (as
    // the overlay is after every click on it), where "stay on top" alone loses.
    Form6->setParent(Form7, Form6->windowFlags());

    // What the workbench asks of the evaluation window.
    QObject::connect(Form1, &TForm1::Auswertunggewuenscht, Form8, &TForm8::Oeffnen);
    QObject::connect(Form1, &TForm1::Datentabellegewuenscht, Form8, &TForm8::DatentabelleoeffnenClick);
    QObject::connect(Form1, &TForm1::Wiederhergestellt, Form8, &TForm8::Hervorholen);
    QObject::connect(Form6, &TForm6::Auswertunggewuenscht, Form8, &TForm8::ManuellOeffnen);
}

void DestroyForms() {
    // The player draws into the video window: take it away before the window goes.
    if (Form1) Form1->MediaPlayer1->SetDisplay(nullptr);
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
    Form1 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Messung1 = nullptr;
}

}  // namespace motra
