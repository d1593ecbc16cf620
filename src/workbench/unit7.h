#pragma once
// The overlay of manual measurement: the film over the whole screen, the clicks
// that record the object's position frame by frame, the right button that steps
// the film on, and the pointer's live coordinates on the manual panel.
//
// The film keeps its aspect ratio: it is shown as large as the screen allows,
// centred, the rest black (Bild() is where it is). Every position handled here is
// a pixel of the picture as shown, counted from the shown picture's top-left
// corner; a click on the black border records nothing.
//
// The overlay refuses every close of its own (Alt+F4 included); it hides only
// while the manual panel closes (the main window's manual-exit flag is then 2).
#include <QWidget>

#include "core/measurement.h"
#include "platform/videodisplay.h"

// The two calibration clicks of manual measurement, in picture pixels; x is -1
// while the manual panel waits for the click, -2000 when that wait was abandoned.
extern motra::core::Point EichpunktManuell1;
extern motra::core::Point EichpunktManuell2;
// Set once the calibration question was answered with No or the panel's
// "Kalibrieren" or " Nullpunkt" was pressed since manual measurement started.
extern bool KalibrierungGefragt;

namespace motra {
class Messung;
}

class TForm7 : public QWidget {
    Q_OBJECT
public:
    // Records into `messung`, which outlives the overlay.
    explicit TForm7(motra::Messung& messung, QWidget* parent = nullptr);

    // Shows the overlay over the whole screen and places the film in it for a film
    // of the given size; returns where the picture is shown.
    QRect Zeigen(QSize filmGroesse);
    QRect Bild() const { return bild_; }  // the shown picture, client coordinates

    motra::VideoDisplay* Display = nullptr;  // fills the client area

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void FormCreate();
    // Clicks and moves in overlay client coordinates.
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);
    void FormMouseMove(int X, int Y);
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    // Records the picture pixel (X, Y) as the object's position in the frame shown.
    void zeileinsmemomanuell(int X, int Y);

    void Einpassen();
    motra::Messung& messung_;  // the measurement the windows share
    // Empties the panel's coordinates: the pointer is over no picture pixel.
    void KoordinatenLeeren();
    QSize film_;
    QRect bild_;
};
