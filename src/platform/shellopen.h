#pragma once
// Hands a file or a web address to the desktop, which opens it with the program
// associated with it (the browser for a page, the spreadsheet program for a
// workbook). The desktop's opener (xdg-open) runs as a program of its own, without a
// shell, the target as its one argument; its exit status tells whether a program
// took the target. The tests install an observer instead, so nothing is started.
#include <QString>
#include <functional>

namespace motra {

// A local path (absolute or relative to the current directory) or a URL with a
// scheme. False when the opener is missing, or ends with a failure within
// kShellOpenWaitMs (no program for the target, or the program failed at once).
// An opener still running then has started a program that is showing the target
// (on desktops where the opener waits for that program): that counts as opened.
// The windows are painted during the wait but take no input.
[[nodiscard]] bool ShellOpen(const QString& target);

inline constexpr int kShellOpenWaitMs = 3000;

// Test seam: while set, ShellOpen hands the target to it and returns its answer.
void SetShellOpenObserver(std::function<bool(const QString& target)> observer);

}  // namespace motra
