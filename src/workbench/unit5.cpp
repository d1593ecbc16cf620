/*
 * Asks for a length in a small window and makes the caller wait for the answer. Laengeabfragen
 * shows the window and waits on Streckenlaenge; a click on the button, or Enter sent through the
 * key filter, turns the text into that number and has the wait test it again. The wait is over
 * once the number is not zero.
 */
#include "workbench/unit5.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/calibration.h"
#include "core/numbertext.h"
#include "platform/cursorclip.h"
#include "platform/waitloop.h"

namespace core = motra::core;

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Kalibrierung"));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);
    setFixedSize(450, 225);
    move(372, 216);

    Label1 = new QLabel(QString::fromUtf8(core::kFrageLaenge), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(24, 64);
    Label1->adjustSize();
    Edit1 = new QLineEdit(QString::fromUtf8(core::kLaengeAmAnfang), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(280, 60, 49, 24);
    Edit1->installEventFilter(this);
    Label2 = new QLabel(QStringLiteral("m"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(336, 64);
    Label2->adjustSize();
    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/pictures/ok.png")), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(184, 128, 89, 33);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
}

// A text that yields 0 leaves the wait running, so the user can correct it and confirm again.
void TForm5::BitBtn1Click() {
    Streckenlaenge = core::StreckenlaengeAusText(Edit1->text().toStdString());
    motra::WartenPruefen();
}

QChar TForm5::Edit1KeyPress(QChar key) {
    // Dropped before the cast to char, which would cut the code to its low byte: U+0131, a dotless
    // i, would turn into 0x31, the digit 1.
    if (key.unicode() > 127) return QChar();
    const char c = core::Nurzahlen(static_cast<char>(key.unicode()));
    if (c == 13) {
        BitBtn1->click();
        return QChar();
    }
    return c ? QChar(c) : QChar();
}

std::optional<double> TForm5::Laengeabfragen(bool zeigerHalten) {
    show();
    raise();
    activateWindow();
    Edit1->setFocus();
    // Declared outside the if so that the guard lasts until the function returns, through the
    // whole wait.
    std::optional<motra::CursorClipGuard> clip;
    if (zeigerHalten) {
        const QRect g = frameGeometry();
        const core::Bereich r = core::LaengeneingabeRahmen(g.x(), g.y(), g.width(), g.height());
        clip.emplace(motra::RectFromEdges(r.Links, r.Oben, r.Rechts, r.Unten), this);
    }
    // Cleared before the wait, or the length from the previous call would end it at once.
    Streckenlaenge = 0.0;
    const bool typed = motra::WarteBis([this] { return Streckenlaenge != 0.0; });
    hide();
    if (!typed) return std::nullopt;
    return Streckenlaenge;
}

// Sees the field's keys before the field does: true swallows a key, false lets the field handle it
// as usual. Backspace and characters passed unchanged go on to the field, while a replaced
// character is inserted here and the original swallowed.
bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        QChar key;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            key = QChar(13);
        } else if (k->key() == Qt::Key_Backspace) {
            key = QChar(8);
        } else if (!k->text().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            key = k->text().at(0);
        } else {
            return false;  // keys that type nothing keep their usual meaning
        }
        const QChar passed = Edit1KeyPress(key);
        if (passed.isNull()) return true;
        if (passed == QChar(8)) return false;
        if (passed != key) {
            Edit1->insert(QString(passed));  // "," typed, "." shown
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm5::closeEvent(QCloseEvent* e) {
    // The only way out of the entry is a length; every close (Alt+F4 too) is refused.
    e->ignore();
}
