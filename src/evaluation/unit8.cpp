#include "evaluation/unit8.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/numbertext.h"

TForm8::TForm8(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Auswertung"));
    FormCreate();
}

void TForm8::FormCreate() {
    // As wide as the screen; shown maximised.
    if (QScreen* s = QGuiApplication::primaryScreen()) resize(s->availableGeometry().width(), height());
    setWindowState(Qt::WindowMaximized);
}

QChar TForm8::nurzahlen(QChar key) const {
    if (key.unicode() > 0x7F) return QChar();
    const char out = motra::core::Nurzahlen(static_cast<char>(key.unicode()));
    return out == '\0' ? QChar() : QChar(QLatin1Char(out));
}
