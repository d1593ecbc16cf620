#pragma once
// What the about box says about the program and its makers. These are the
// program's settings for that box, kept in one place: change them here and the
// box follows. The addresses are the project's own placeholders.

namespace motra::core {

// The program's name as the desktop and the message boxes show it.
inline constexpr const char* kAnwendungsname = "Devir3";

struct Programminfo {
    const char* name;  // shown with the version and the word "ohneLog"
    const char* version;
    const char* datum;          // release date, as shown
    const char* downloadSeite;  // shown as text, not clickable
    const char* autoren;        // lines naming the authors
    const char* arbeitsorte;    // where they work
    const char* link1;          // the two addresses the box opens
    const char* link2;
};

const Programminfo& Info();

}  // namespace motra::core
