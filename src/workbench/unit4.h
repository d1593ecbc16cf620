#pragma once
// The result window "Suchergebnisse": shows the pixels the search found, the search
// discs and the centre marks on its result picture. Result pixel (x, y) is picture
// pixel (x, y) of the analysed frame. A window smaller than the picture (a film that
// does not fit the screen) shows it at one scale for both axes, and every pixel the
// program sets stays visible there. Any key pressed here asks a running analysis
// to stop.
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "core/filmrules.h"

// The abort request of the film analysis: cleared when a run starts, raised by
// "Abbrechen" and by any key on the video window or the result window.
extern bool Abbruch;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    // The result-window-shown flag (the window's Tag): shown since the film was loaded
    // from the menu.
    bool Angezeigt = false;

    // The result picture; a fresh one of the current client size shows the white background.
    QImage Ergebnisbild;
    void imagecreate();
    // A result picture of bildW x bildH (what was drawn stays where it lies) in a client
    // area of fensterW x fensterH.
    void SetGroessen(int bildW, int bildH, int fensterW, int fensterH);
    void Weissfuellen();
    // Sets one pixel (colour value: red in the lowest byte); dropped outside the picture.
    void Pixel(int x, int y, uint32_t colour) {
        if (x < 0 || y < 0 || x >= Ergebnisbild.width() || y >= Ergebnisbild.height()) return;
        const uint32_t argb = 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
        reinterpret_cast<uint32_t*>(Ergebnisbild.scanLine(y))[x] = argb;
        if (verkleinert_) Zeigen(x, y, argb);
    }
    // Where the picture stands in the client area.
    QRect Bildrechteck() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool verkleinert_ = false;  // the window shows the picture scaled
    QImage gezeigt_;            // the picture as the window shows it, when scaled
    QRect gezeigtRechteck_;     // where it stands there
    // The window pixels that show result pixel (x, y) take its colour.
    void Zeigen(int x, int y, uint32_t argb);
    void GezeigtNeu();
};
