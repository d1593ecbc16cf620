#pragma once
// The length entry "Kalibrierung": the user types the real length, in metres, of
// the distance just clicked. It lives for the whole run, is only shown and hidden,
// keeps the last text typed, and cannot be closed by the user; the only way out is
// a length that is a positive number.
//
// Use from any window (both calibrations do):
//     if (auto len = Form5->Laengeabfragen(false)) { ... *len metres ... }
// which shows the entry in front, waits while every window keeps working, hides it
// and gives the length, or nothing when the program is being closed meanwhile (the
// caller then abandons its calibration and changes nothing). With true the pointer
// is kept inside the entry while it waits.
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    std::optional<double> Laengeabfragen(bool zeigerHalten);

    // The length confirmed with "OK" or Enter; 0 while it is awaited and after a
    // text that is not a positive number.
    double Streckenlaenge = 0.0;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BitBtn1Click();
    // The numeric key filter of the field; Enter then presses "OK". A result of
    // QChar() drops the key.
    QChar Edit1KeyPress(QChar key);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
