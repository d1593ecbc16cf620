#pragma once
// Qt's own texts (file dialogs, message box buttons, line edit menus) in German,
// whatever the machine's language: the program's questions expect "Ja" and "Nein".
class QCoreApplication;

namespace motra {

// Installs Qt's German translation from the system's Qt translations. Returns
// false (and leaves Qt's English texts) when the translation is not installed.
[[nodiscard]] bool LoadGermanQtTexts(QCoreApplication* app);

}  // namespace motra
