/*
 * Keeps the two corners last given and paints the rectangle between them on a see-through child
 * laid over its parent.
 */
#include "workbench/rahmenband.h"

#include <QPainter>

TRahmenband::TRahmenband(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // An explicit hide keeps the band from appearing together with its parent before Zeigen is
    // called.
    hide();
}

void TRahmenband::Zeigen(QPoint a, QPoint b) {
    a_ = a;
    b_ = b;
    shown_ = true;
    // Covering the whole parent makes its client coordinates valid here unchanged.
    if (parentWidget()) setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
}

void TRahmenband::Entfernen() {
    shown_ = false;
    hide();
}

QRect TRahmenband::Band() const { return shown_ ? QRect(a_, b_).normalized() : QRect(); }

void TRahmenband::paintEvent(QPaintEvent*) {
    if (!shown_) return;
    QPainter p(this);
    // Black in "not xor" turns every pixel under the pen into its inverse.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Band());
}
