#pragma once
// The words given on the program's command line after its own name, in order.
// The tests put words of their own in place of the real command line.
#include <QStringList>
#include <optional>

namespace motra {

// The arguments after the program's name (those Qt itself takes, such as
// -platform, are no longer among them).
QStringList CommandLineWords();

// Test seam: while set, CommandLineWords returns these words instead.
void SetCommandLineWordsForTest(std::optional<QStringList> words);

}  // namespace motra
