#include "workbench/unit7.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "core/manual.h"
#include "measurement/messung.h"
#include "platform/messages.h"
#include "platform/pause.h"
#include "platform/screencursors.h"
#include "platform/sound.h"
#include "platform/waitloop.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit6.h"

namespace core = motra::core;

motra::core::Point EichpunktManuell1{core::kErwartet, 0};
motra::core::Point EichpunktManuell2{core::kErwartet, 0};
bool KalibrierungGefragt = false;

TForm7::TForm7(motra::Messung& messung, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), messung_(messung) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Form7"));
    Display = new motra::VideoDisplay(this);
    Display->setObjectName(QStringLiteral("Display"));
    // The picture stands on black; clicks and moves reach the overlay itself.
    Display->Surface().SetBackground(Qt::black);
    Display->setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(true);
    FormCreate();
}

void TForm7::FormCreate() {
    // The program's cursors, loaded once here for every window of the run.
    motra::LadeProgrammCursor();
}

QRect TForm7::Zeigen(QSize filmGroesse) {
    film_ = filmGroesse;
    // Until the pointer is over the picture there are no coordinates to show.
    KoordinatenLeeren();
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) setGeometry(s->geometry());
    showFullScreen();
    raise();
    Einpassen();
    return bild_;
}

void TForm7::Einpassen() {
    const core::Rechteck r = core::Einpassen(width(), height(), film_.width(), film_.height());
    bild_ = QRect(r.x, r.y, r.w, r.h);
    Display->setGeometry(rect());
    if (Form1 && Form1->MediaPlayer1->Display() == Display) Form1->MediaPlayer1->SetDisplayRect(bild_);
}

void TForm7::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Display->setGeometry(rect());
    // The desktop may size the window after it was shown; the picture keeps its place
    // in the middle. Positions recorded so far stay as they are.
    if (!film_.isEmpty() && isVisible()) {
        const QRect vorher = bild_;
        Einpassen();
        if (bild_.size() != vorher.size() && Form1) {
            messung_.Anzeigebreite = bild_.width();
            messung_.Anzeigehoehe = bild_.height();
        }
    }
}

void TForm7::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    FormMouseDown(e->button(), p.x(), p.y());
}

void TForm7::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    FormMouseMove(p.x(), p.y());
}

void TForm7::keyPressEvent(QKeyEvent* e) { FormKeyDown(e->key(), e->modifiers()); }

void TForm7::closeEvent(QCloseEvent* e) {
    if (Form1 && Form1->ManuellEnde) {
        e->accept();
        return;
    }
    e->ignore();
}

void TForm7::FormMouseDown(Qt::MouseButton Button, int X, int Y) {
    if (!Form1 || !Form6) return;
    motra::MediaPlayer* player = Form1->MediaPlayer1;
    if (Button == Qt::RightButton) {
        if (const auto next = core::BildVor(player->Position(), Form1->ScrollBar3->value(), player->Length())) {
            // A frame the player cannot show leaves the one on view: the step does nothing.
            if (player->SetPosition(*next)) Form6->Label3->setText(QString::number(player->Position()));
        }
        return;
    }
    const auto punkt = core::Bildpunkt({bild_.x(), bild_.y(), bild_.width(), bild_.height()}, X, Y);
    if (!punkt) return;  // the black border around the picture
    switch (Form6->Eichschritt) {
        case core::Eichschritt::ErsterPunkt: EichpunktManuell1 = *punkt; break;
        case core::Eichschritt::ZweiterPunkt: EichpunktManuell2 = *punkt; break;
        case core::Eichschritt::Nullpunkt: messung_.Nullpunkt = *punkt; break;
        case core::Eichschritt::Keiner: break;
    }
    if (Form6->Eichschritt != core::Eichschritt::Keiner) motra::WartenPruefen();
    if (!KalibrierungGefragt) {
        if (motra::AskYesNo(this, QString::fromUtf8(core::kFrageZuerstKalibrieren), motra::MessageKind::Confirmation)) {
            Form6->kalibrierenBtn->click();
        } else {
            KalibrierungGefragt = true;
        }
        return;
    }
    if (Form6->Eichschritt == core::Eichschritt::Keiner) zeileinsmemomanuell(punkt->x, punkt->y);
}

void TForm7::zeileinsmemomanuell(int X, int Y) {
    motra::MediaPlayer* player = Form1->MediaPlayer1;
    // The frame clicked on: read before the pause, in which a further click may step on.
    const int p = player->Position();
    const int S = Form1->ScrollBar2->value();
    const int r = core::RowForFrame(p, S);
    const core::RowTexts row =
        core::ManuelleZeile(p, S, Form1->Bildrate(), X, Y, messung_.Eichfaktor, messung_.Nullpunkt);
    Form6->Aufleuchten(true);
    motra::Pause(20);
    motra::Sound(motra::SoundKind::Gefunden);
    if (r >= 1) {
        motra::GridCells* t = &messung_.tabelle1;
        // Unlike the film analysis, a frame recorded again keeps the rows after it.
        const int zeilen = core::RowCountForFrame(p, S);
        if (t->RowCount() < zeilen) t->SetRowCount(zeilen);
        t->SetCell(0, r, QString::fromStdString(row.t));
        t->SetCell(1, r, QString::fromStdString(row.x));
        t->SetCell(2, r, QString::fromStdString(row.y));
    }
    Form6->Aufleuchten(false);
}

void TForm7::FormMouseMove(int X, int Y) {
    if (!Form1 || !Form6) return;
    // Only a point a click would record has coordinates; over the border, none.
    const auto punkt = core::Bildpunkt({bild_.x(), bild_.y(), bild_.width(), bild_.height()}, X, Y);
    if (!punkt) {
        KoordinatenLeeren();
        return;
    }
    const core::Zeigertexte z = core::Zeigerkoordinaten(punkt->x, punkt->y, messung_.Eichfaktor, messung_.Nullpunkt);
    Form6->Label8->setText(QString::fromStdString(z.x));
    Form6->Label9->setText(QString::fromStdString(z.y));
}

void TForm7::KoordinatenLeeren() {
    if (!Form6) return;
    Form6->Label8->clear();
    Form6->Label9->clear();
}

void TForm7::leaveEvent(QEvent* e) {
    // The pointer went to the panel or off the screen: it is over no picture pixel.
    KoordinatenLeeren();
    QWidget::leaveEvent(e);
}

void TForm7::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    // Exactly Shift with Delete, and no mouse button held.
    if (Key == Qt::Key_Delete && (Shift & ~Qt::KeypadModifier) == Qt::ShiftModifier &&
        QGuiApplication::mouseButtons() == Qt::NoButton && Form6)
        Form6->close();
}
