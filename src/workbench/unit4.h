#pragma once
// The result window "Suchergebnisse": shows the pixels the search found, the search
// discs and the centre marks on its result picture. Result pixel (x, y) is picture
// pixel (x, y) of the analysed frame. Any key pressed here asks a running analysis
// to stop.
#include <QImage>
#include <QWidget>
#include <cstdint>

// The abort request of the film analysis: cleared when a run starts, raised by
// "Abbrechen" and by any key on the video window or the result window.
extern bool Abbruch;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    int Angezeigt = 0;  // the result-window-shown flag: 1 once shown since the film was loaded

    // The result picture; a fresh one of the current client size shows the white background.
    QImage Ergebnisbild;
    void imagecreate();
    // Client area and result picture of w x h (what was drawn stays where it lies).
    void SetClientSize(int w, int h);
    void Weissfuellen();
    // Sets one pixel (colour value: red in the lowest byte); dropped outside the picture.
    void Pixel(int x, int y, uint32_t colour) {
        if (x < 0 || y < 0 || x >= Ergebnisbild.width() || y >= Ergebnisbild.height()) return;
        reinterpret_cast<uint32_t*>(Ergebnisbild.scanLine(y))[x] =
            0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
};
