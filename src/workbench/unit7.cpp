#include "workbench/unit7.h"

TForm7::TForm7(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Form7"));
    setWindowState(Qt::WindowMaximized);
    Display = new motra::VideoDisplay(this);
}

void TForm7::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Display->setGeometry(rect());
}
