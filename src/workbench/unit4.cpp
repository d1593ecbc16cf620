#include "workbench/unit4.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

bool Abbruch = false;

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Suchergebnisse"));
    // Shown by the analyses; the keyboard stays with the main window until the user
    // clicks here (a key here aborts an analysis).
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(384, 288);
    imagecreate();
}

void TForm4::imagecreate() {
    Ergebnisbild = QImage(size(), QImage::Format_RGB32);
    Ergebnisbild.fill(Qt::white);
    update();
}

void TForm4::SetClientSize(int w, int h) {
    resize(w, h);
    if (Ergebnisbild.size() != QSize(w, h)) {
        QImage sized(QSize(w, h), QImage::Format_RGB32);
        sized.fill(Qt::white);
        QPainter p(&sized);
        p.drawImage(0, 0, Ergebnisbild);
        p.end();
        Ergebnisbild = sized;
    }
    update();
}

void TForm4::Weissfuellen() {
    Ergebnisbild.fill(Qt::white);
    update();
}

void TForm4::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    p.drawImage(e->rect().topLeft(), Ergebnisbild, e->rect());
}

void TForm4::showEvent(QShowEvent* e) {
    Angezeigt = 1;
    QWidget::showEvent(e);
}

void TForm4::keyPressEvent(QKeyEvent*) { Abbruch = true; }

void TForm4::closeEvent(QCloseEvent* e) {
    // Alt+F4 hides the window; it lives as long as the program.
    e->accept();
}
