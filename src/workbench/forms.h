#pragma once
// The program's windows. Each is created once at start-up, in this order, lives
// until the program ends and is only shown and hidden; the windows reach each
// other through these pointers.
class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;

extern TForm1* Form1;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;

namespace motra {
// Creates Form1, Form3 ... Form10 in that order (the main window's creation
// handler therefore runs before any other window exists).
void CreateForms();
// Destroys them in reverse order; used by the tests and at program end.
void DestroyForms();
}  // namespace motra
