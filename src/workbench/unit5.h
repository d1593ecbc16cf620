#pragma once
// The length entry "Kalibrierung": the user types a known length in metres.
#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
