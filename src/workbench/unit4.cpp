/*
 * Keeps a result picture and paints it into a borderless window that stays on top. While the
 * window is too small for Ergebnisbild, a second, scaled copy as large as the window is kept in
 * step with it, so that painting is a plain copy of one of the two. GezeigtNeu chooses between the
 * cases and must run after each change of the picture's or the window's size, because Pixel,
 * Zeigen and paintEvent rely on the flag and rectangle it stores.
 */
#include "workbench/unit4.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "core/filmrules.h"
#include "platform/clickactivation.h"
#include "platform/framesurface.h"

bool Abbruch = false;

namespace core = motra::core;

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Suchergebnisse"));
    // Shown by the analyses; the keyboard stays with the main window until the user
    // clicks here (a key here aborts an analysis).
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The desktop, too, hands it the keyboard only on a click: the main window (its
    // parent) takes back an activation that came by the window manager's choice.
    motra::ActivateOnlyByClick(this, [this] { return parentWidget(); });
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(core::kReduzierteBreite, core::kReduzierteHoehe);
    imagecreate();
}

void TForm4::imagecreate() {
    Ergebnisbild = QImage(size(), QImage::Format_RGB32);
    Ergebnisbild.fill(Qt::white);
    GezeigtNeu();
    update();
}

void TForm4::SetGroessen(int bildW, int bildH, int fensterW, int fensterH) {
    resize(fensterW, fensterH);
    // The old picture is copied to the top-left corner: going from 320 x 240 to 640 x 480 leaves
    // white to the right and below, and a smaller size cuts it off.
    if (Ergebnisbild.size() != QSize(bildW, bildH)) {
        QImage sized(QSize(bildW, bildH), QImage::Format_RGB32);
        sized.fill(Qt::white);
        QPainter p(&sized);
        p.drawImage(0, 0, Ergebnisbild);
        p.end();
        Ergebnisbild = sized;
    }
    // Needed even after resize(), whose resize event, if it comes at once, still saw the old
    // picture.
    GezeigtNeu();
    update();
}

QRect TForm4::Bildrechteck() const {
    const QSize bild = Ergebnisbild.size();
    // A picture that fits is not enlarged; it stands unscaled in the top-left corner. One side too
    // long is enough to have it fitted.
    if (bild.width() <= width() && bild.height() <= height()) return QRect(QPoint(0, 0), bild);
    const core::Rechteck r = core::Einpassen(width(), height(), bild.width(), bild.height());
    return QRect(r.x, r.y, r.w, r.h);
}

void TForm4::GezeigtNeu() {
    const QRect r = Bildrechteck();
    gezeigtRechteck_ = r;
    verkleinert_ = r.size() != Ergebnisbild.size();
    if (!verkleinert_) {
        gezeigt_ = QImage();
        return;
    }
    gezeigt_ = QImage(size(), QImage::Format_RGB32);
    gezeigt_.fill(Qt::white);
    motra::DrawScaled(gezeigt_, r, Ergebnisbild);
}

void TForm4::Zeigen(int x, int y, uint32_t argb) {
    const QRect& r = gezeigtRechteck_;
    const int w = Ergebnisbild.width(), h = Ergebnisbild.height();
    const core::ShownPixels xs = core::ShownSpan(x, r.x(), r.width(), w);
    const core::ShownPixels ys = core::ShownSpan(y, r.y(), r.height(), h);
    for (int sy = ys.first; sy < ys.end && sy < gezeigt_.height(); ++sy) {
        auto* line = reinterpret_cast<uint32_t*>(gezeigt_.scanLine(sy));
        for (int sx = xs.first; sx < xs.end && sx < gezeigt_.width(); ++sx) line[sx] = argb;
    }
}

void TForm4::Weissfuellen() {
    Ergebnisbild.fill(Qt::white);
    if (verkleinert_) gezeigt_.fill(Qt::white);
    update();
}

void TForm4::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The window is marked as painting itself opaquely, so Qt clears nothing; parts outside the
    // picture must be filled here.
    p.fillRect(e->rect(), Qt::white);
    p.drawImage(e->rect().topLeft(), verkleinert_ ? gezeigt_ : Ergebnisbild, e->rect());
}

void TForm4::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    GezeigtNeu();
}

void TForm4::showEvent(QShowEvent* e) {
    Angezeigt = true;
    QWidget::showEvent(e);
}

void TForm4::keyPressEvent(QKeyEvent*) { Abbruch = true; }

void TForm4::closeEvent(QCloseEvent* e) {
    // Alt+F4 hides the window; it lives as long as the program.
    e->accept();
}
