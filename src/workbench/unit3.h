#pragma once
// The video window: the borderless surface the film player draws into during
// automatic analysis. It always stays on top, and the user cannot close it.
#include <QPoint>
#include <QWidget>

#include "core/framechecks.h"
#include "core/manual.h"
#include "core/measurement.h"
#include "platform/videodisplay.h"

// The point of the last colour-pick click, in picture pixels (the window's client
// coordinates taken back to the picture pixel shown there); the mouse handler sets it
// just before it calls TForm1::clickfarbe.
extern QPoint Klickpunkt;

class TRahmenband;
namespace motra {
class Messung;
}

class TForm3 : public QWidget {
    Q_OBJECT
public:
    // A click for the new origin goes into `messung`, which outlives the window.
    explicit TForm3(motra::Messung& messung, QWidget* parent = nullptr);

    // Sets the client size; the display target follows it.
    void SetClientSize(int w, int h);

    motra::VideoDisplay* Display = nullptr;  // fills the client area; shows the analysed picture
    motra::VideoDisplay* Panel1 = nullptr;   // 1 x 1 corner panel, normally hidden

    // The film's window background: the button-face colour.
    static QColor ButtonFace() {
        return QColor(motra::core::kButtonFaceA.red, motra::core::kButtonFaceA.green, motra::core::kButtonFaceA.blue);
    }

    // Arms the search rectangle: the next press on the window starts the band.
    void Rahmenbereit();

    bool RahmenScharf = false;  // a search rectangle is armed (the "Suchgebiet" button is disabled)
    bool RahmenZiehen = false;  // its band is being dragged
    motra::core::Point Eichpunkt1{motra::core::kErwartet, 0};  // first calibration point; x kErwartet while awaited
    motra::core::Point Eichpunkt2{motra::core::kErwartet, 0};  // second calibration point; x kErwartet while awaited

protected:
    void closeEvent(QCloseEvent* e) override;
    // Any key pressed on the video window asks a running analysis to stop.
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    motra::Messung& messung_;  // the measurement the windows share

    // --- the mouse on the video window (X, Y in client coordinates): the right button
    // steps one frame on; the left (or middle) one starts the band of an armed search
    // rectangle, gives the awaited point of a running calibration, or picks the object
    // colour. Points, the search area and picks are taken in picture pixels.
    void FormMouseDown(Qt::MouseButton button, int X, int Y);
    void FormMouseMove(int X, int Y);
    void FormMouseUp(Qt::MouseButton button, int X, int Y);
    // Ends an armed or dragged rectangle without a result (the window goes away).
    void Rahmenabbrechen();

    motra::core::Bereich Rahmen;  // the band, client coordinates: press corner, then the pointer
    TRahmenband* Rahmenband = nullptr;
};
