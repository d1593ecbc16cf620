#pragma once
// The help window "Hilfe": one of six German help texts, each explaining a
// panel, with the buttons "OK" (hides the window) and "Motra - Hilfe" (opens
// the help pages) below it. The film control panel's text shows an example
// picture of that panel above it; the other texts cover the picture. The
// window is not modal and stays on top; a help button sets its text anew every
// time, also while it is shown.
#include <QWidget>
#include <array>

#include "core/helplayout.h"

class QLabel;
class QPushButton;
class QTextEdit;

class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    // Selects the text for the help button Sender (the main window's BitBtn2 ...
    // BitBtn6) and arranges the window; does not show it. Any other Sender
    // leaves every text hidden.
    void Memosanaus(QObject* Sender);
    // The same for a text named directly. A help button of another window (the
    // manual panel's BitBtn4Click) calls ZeigeHilfe(Hilfetext::Manuell), or this
    // followed by show().
    void Memosanaus(motra::core::Hilfetext text);
    // Memosanaus(text), then shows the window in front.
    void ZeigeHilfe(motra::core::Hilfetext text);

    // The text shown now (Keiner when none is).
    motra::core::Hilfetext Angezeigt() const { return angezeigt_; }

private:
    void FormCreate();

    void BitBtn1Click();  // "OK": hides the window
    void BitBtn2Click();  // "Motra - Hilfe": opens the help pages, the window stays

    // Text box 1 ... 6.
    QTextEdit* Memo(int nummer) const { return memos_.at(static_cast<size_t>(nummer - 1)); }

    QLabel* Image1 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QTextEdit* Memo2 = nullptr;
    QTextEdit* Memo3 = nullptr;
    QTextEdit* Memo4 = nullptr;
    QTextEdit* Memo5 = nullptr;
    QTextEdit* Memo6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    static void SchriftEinpassen(QTextEdit* m, int raum);
    std::array<QTextEdit*, motra::core::kHilfetexte> memos_{};
    motra::core::Hilfetext angezeigt_ = motra::core::Hilfetext::Keiner;
};

class QToolButton;

namespace motra {
// The six help texts, German, numbered as the text boxes 1 ... 6.
QString Hilfetext(int nummer);
// A panel's help button, 25 x 25 at `at`: the question-mark picture and the hint
// "Hilfe für dieses Bedienfeld", alike on every panel. The caller connects it.
QToolButton* Hilfeknopf(QWidget* panel, QPoint at);
}  // namespace motra
