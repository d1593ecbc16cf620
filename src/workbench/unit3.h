#pragma once
// The video window: the borderless surface the film player draws into during
// automatic analysis. It always stays on top, and the user cannot close it.
#include <QPoint>
#include <QWidget>

#include "core/framechecks.h"
#include "platform/videodisplay.h"

// The point of the last colour-pick click, in the video window's client
// coordinates; the mouse handler sets it just before it calls TForm1::clickfarbe.
extern QPoint Klickpunkt;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Sets the client size; the display target follows it.
    void SetClientSize(int w, int h);

    motra::VideoDisplay* Display = nullptr;  // fills the client area
    motra::VideoDisplay* Panel1 = nullptr;   // 1 x 1 corner panel, normally hidden

    // The film's window background: the button-face colour.
    static QColor ButtonFace() {
        return QColor(motra::core::kButtonFaceA.red, motra::core::kButtonFaceA.green, motra::core::kButtonFaceA.blue);
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    // Any key pressed on the video window asks a running analysis to stop.
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
