#pragma once
// The result window "Suchergebnisse": shows the pixels the search found.
#include <QWidget>

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    int Angezeigt = 0;  // shown since the film was loaded
};
