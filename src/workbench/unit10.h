#pragma once
// The help window "Hilfe".
#include <QWidget>

class TForm10 : public QWidget {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};
