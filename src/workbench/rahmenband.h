#pragma once
// The dashed band of the search rectangle, drawn over the film in the video
// window. It inverts what lies under it, so it shows on any picture, and it never
// changes the picture the analyses read. Mouse events pass through it.
#include <QWidget>

class TRahmenband : public QWidget {
    Q_OBJECT
public:
    explicit TRahmenband(QWidget* parent);
    // The corners as given (not ordered): where the button went down and where the
    // pointer is now, in the parent's client coordinates.
    void Zeigen(QPoint a, QPoint b);
    void Entfernen();
    bool Sichtbar() const { return shown_; }
    QRect Band() const;  // the ordered rectangle shown, empty when none

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint a_, b_;
    bool shown_ = false;
};
