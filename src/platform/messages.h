#pragma once
// Modal messages and file dialogs. The window tests run without anyone to press
// OK, so they install a sink that records the message (and answers it) instead of
// opening a modal box.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace motra {

// The icon a box shows: information, warning, the question mark of a
// confirmation, or none.
enum class MessageKind { Information, Warning, Confirmation, Plain };

// Every box stands in front of the program's own windows, also of those that stay
// on top (the video and result windows), so its answer is never hidden.

// Shows a modal message with an OK button.
void ShowMessage(QWidget* parent, const QString& text, MessageKind kind = MessageKind::Information);
// Asks a question with Yes and No; true for Yes.
[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& text, MessageKind kind = MessageKind::Warning);
// Asks with Yes and Abort ("Abbrechen"); true for Yes. A test sink answers it as a question.
[[nodiscard]] bool AskYesAbort(QWidget* parent, const QString& text);

// Open and save dialogs; the filter is in Qt's form ("Videos (*.avi)").
// An empty result means the user cancelled.
[[nodiscard]] QString ChooseOpenFile(QWidget* parent, const QString& filter);
[[nodiscard]] QString ChooseSaveFile(QWidget* parent, const QString& filter);
// A save dialog over several filters ("A (*.txt);;B (*.csv)") that starts on filter
// number `filterIndex` (counted from 1), adds `defaultSuffix` to a name chosen
// without one, and asks before a file is replaced.
[[nodiscard]] QString ChooseSaveFileAs(QWidget* parent, const QString& filters, int filterIndex,
                                       const QString& defaultSuffix);

// Test seam: while a sink is installed, messages go to it instead of a box, and
// questions and dialogs take their answers from it.
struct DialogSink {
    std::function<void(const QString& text)> message;
    std::function<bool(const QString& text)> question;
    std::function<QString(const QString& filter)> openFile;
    std::function<QString(const QString& filter)> saveFile;
    // Answers ChooseSaveFileAs; when unset, saveFile answers it.
    std::function<QString(const QString& filters, int filterIndex, const QString& defaultSuffix)>
        saveFileAs;
};
// Installs a sink (nullptr: none, the real boxes and dialogs) and gives the one
// it replaces.
DialogSink* SetDialogSink(DialogSink* sink);

}  // namespace motra
