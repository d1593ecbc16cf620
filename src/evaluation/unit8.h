#pragma once
// The evaluation window "Auswertung".
#include <QChar>
#include <QMainWindow>

class TForm8 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    void FormCreate();

    // The numeric key filter of every table cell and of the length entry.
    QChar nurzahlen(QChar key) const;
};
