#include "workbench/forms.h"

#include "evaluation/unit8.h"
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

namespace motra {

void CreateForms() {
    Form1 = new TForm1();
    Form3 = new TForm3();
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
    Form7 = new TForm7();
    Form8 = new TForm8();
    Form9 = new TForm9();
    Form10 = new TForm10();
}

void DestroyForms() {
    // The player draws into the video window: take it away before the window goes.
    if (Form1) Form1->MediaPlayer1->SetDisplay(nullptr);
    delete Form10;
    delete Form9;
    delete Form8;
    delete Form7;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form1;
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
