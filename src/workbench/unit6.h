#pragma once
// The manual panel "Manuell".
#include <QLabel>
#include <QWidget>

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    void FormCreate();
    QLabel* Label3 = nullptr;  // the frame shown
};
