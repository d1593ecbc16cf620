#pragma once
// The manual panel "Manuell": the small control window on top of the overlay during
// manual measurement. It shows the frame number and the pointer's coordinates,
// plays and steps the film within the analysed range, calibrates the overlay with
// two clicks and a typed length, moves the origin with one click, chooses the
// overlay's pointer shape, opens the help text and hands the measurement table to
// the evaluation window. Closing it ends manual measurement.
#include <QLabel>
#include <QWidget>

#include "core/calibration.h"

class QFrame;
class QPushButton;
class QToolButton;
namespace motra {
class Messung;
}

class TForm6 : public QWidget {
    Q_OBJECT
public:
    // Calibrates and hands on `messung`, which outlives the panel.
    explicit TForm6(motra::Messung& messung, QWidget* parent = nullptr);

    // --- what the overlay and the main window use of the panel
    // Colours the top panel green while a point is recorded, then back.
    void Aufleuchten(bool an);
    // The calibration step: what a click on the overlay other than with the right
    // button means (Keiner: it records a point).
    motra::core::Eichschritt Eichschritt = motra::core::Eichschritt::Keiner;
    QLabel* Label3 = nullptr;  // the frame shown
    QLabel* Label8 = nullptr;  // the pointer's x
    QLabel* Label9 = nullptr;  // the pointer's y
    QPushButton* kalibrierenBtn = nullptr;

signals:
    // " Auswertung" passed its checks: the evaluation window is to open on the
    // measurement and hand back to this panel when it closes.
    void Auswertunggewuenscht();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();  // ends manual measurement; the panel always closes
    void FormKeyDown();

    // --- film
    void SpeedButton1Click();  // Play: the analysed range
    void SpeedButton2Click();  // Stop
    void ToolButton1Click();   // "|<": the start frame
    void ToolButton2Click();   // "<": one frame back, not before the start frame
    void ToolButton3Click();   // ">": one frame on, not past the end frame

    // --- calibration and origin (unit6_eichung.cpp)
    void kalibrierenBtnClick();
    void NullpunktBtnClick();

    // --- evaluation, pointer shapes, size, help
    void DiagrammBtnClick();
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();  // expands
    void Image5Click();  // collapses
    void BitBtn4Click();

    // The panel's height (the client height; the width stays 140).
    void SetHoehe(int h);

    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;  // "Bildnummer:"
    QToolButton* BitBtn4 = nullptr;
    QFrame* ToolBar1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QPushButton* NullpunktBtn = nullptr;
    QPushButton* DiagrammBtn = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;

    void PositionZeigen();
    // Ends every pending pick (and a length being typed) without effect: the
    // panel is closing.
    void Abbrechen();
    void Zeigerzuruecksetzen();
    // Waits for the overlay click of calibration step `schritt` with the cursor of
    // `slot`; false when the wait was abandoned or the program is closing.
    bool Punktabwarten(motra::core::Eichschritt schritt, int slot, int& punktX);
    motra::Messung& messung_;   // the measurement the windows share
    bool laeuft_ = false;       // a calibration or an origin move is under way
    bool abgebrochen_ = false;  // ... and the panel closed meanwhile
};
