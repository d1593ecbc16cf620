#include "workbench/unit6.h"

TForm6::TForm6(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Manuell"));
    resize(200, 300);
    Label3 = new QLabel(QStringLiteral("0"), this);
    Label3->setGeometry(10, 10, 80, 20);
    FormCreate();
}

void TForm6::FormCreate() { setFixedHeight(247); }
