#include "workbench/unit9.h"

TForm9::TForm9(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Information"));
    resize(360, 240);
}
