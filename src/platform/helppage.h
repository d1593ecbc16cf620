#pragma once
// The program's help pages live in the folder "hilfe" beside the program. Both
// the main window and the evaluation window open the start page through here.
#include <QString>

namespace motra {

// The absolute path of the start page, hilfe/index.html beside the program.
QString HilfeseitePfad();

// Hands the start page to the desktop's browser. A missing page or a desktop
// without a browser brings no message of the program's own.
void HilfeseiteOeffnen();

}  // namespace motra
