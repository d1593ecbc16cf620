#include "workbench/unit3.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/clickactivation.h"
#include "workbench/unit4.h"

QPoint Klickpunkt(-1, -1);

#include "workbench/rahmenband.h"

TForm3::TForm3(motra::Messung& messung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), messung_(messung) {
    setWindowTitle(QStringLiteral("Form3"));
    setObjectName(QStringLiteral("Form3"));
    // The program shows and moves this window itself; the keyboard stays with the
    // main window until the user clicks here (a key here aborts an analysis).
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The desktop, too, hands it the keyboard only on a click: the main window (its
    // parent) takes back an activation that came by the window manager's choice.
    motra::ActivateOnlyByClick(this, [this] { return parentWidget(); });
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ButtonFace());
    setPalette(pal);
    setAutoFillBackground(true);
    Display = new motra::VideoDisplay(this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->Surface().SetBackground(ButtonFace());
    Panel1 = new motra::VideoDisplay(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->Surface().SetBackground(ButtonFace());
    Panel1->setGeometry(0, 0, 1, 1);
    Panel1->hide();
    Rahmenband = new TRahmenband(this);
    Rahmenband->setObjectName(QStringLiteral("Rahmenband"));
    resize(320, 240);
}

void TForm3::SetClientSize(int w, int h) {
    resize(w, h);
    Display->setGeometry(0, 0, w, h);
}

void TForm3::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Display->setGeometry(0, 0, width(), height());
    Panel1->raise();
    if (Rahmenband->Sichtbar()) Rahmenband->setGeometry(rect());
}

void TForm3::closeEvent(QCloseEvent* e) {
    // The video window lives as long as the program; Alt+F4 is refused.
    e->ignore();
}

void TForm3::keyPressEvent(QKeyEvent*) { Abbruch = true; }
