#pragma once
// Hands a file or a web address to the desktop, which opens it with the program
// associated with it (the browser for a page, the spreadsheet program for a
// workbook). The tests install an observer instead, so nothing is started.
#include <QString>
#include <functional>

namespace motra {

// A local path (absolute or relative to the current directory) or a URL with a
// scheme. True when the desktop accepted it.
bool ShellOpen(const QString& target);

// Test seam: while set, ShellOpen hands the target to it and returns its answer.
void SetShellOpenObserver(std::function<bool(const QString& target)> observer);

}  // namespace motra
