#include "workbench/unit10.h"

TForm10::TForm10(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Hilfe"));
    resize(420, 480);
}
