/*
 * Hands out the words a test has set, else the running application's arguments.
 */
#include "platform/commandline.h"

#include <QCoreApplication>

namespace motra {

namespace {
std::optional<QStringList>& TestWords() {
    static std::optional<QStringList> words;
    return words;
}
}  // namespace

// With no test words set, the result is empty until the application object exists.
QStringList CommandLineWords() {
    if (TestWords()) return *TestWords();
    if (!QCoreApplication::instance()) return {};
    return QCoreApplication::arguments().mid(1);
}

// An empty list still overrides; std::nullopt ends the override.
void SetCommandLineWordsForTest(std::optional<QStringList> words) { TestWords() = std::move(words); }

}  // namespace motra
