// The main window: the button "Suchgebiet" that restricts the search to a rectangle
// dragged on the video window (the drag itself is the video window's).
#include <QPushButton>

#include "core/searchrect.h"
#include "platform/messages.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"

namespace core = motra::core;

void TForm1::suchbereicheinschraenkenClick() {
    if (!motra::AskYesAbort(this, QString::fromUtf8(core::kFrageSuchbereich))) return;
    Form3->Rahmenbereit();
}
