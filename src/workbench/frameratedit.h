#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

// The frame-rate field "Bilder/s": a text field with two arrow buttons, 1 to 999
// in steps of 1. While it has the focus the text stays as typed (the readers take
// their value through core::FrameRateFromText); on leaving the focus a value
// outside 1 ... 999 becomes the nearer bound.
class TFrameRateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TFrameRateEdit(QWidget* parent);
    // A digit key has just been pressed (the field's Tag 2): the change it makes may
    // leave the field empty.
    bool ZifferGetippt = false;
    QString Text() const;
    void SetText(const QString& text);
    void SetValue(int v) { SetText(QString::number(v)); }
    int Value() const;
    void StepBy(int delta);
    QLineEdit* Editor() const { return edit_; }

signals:
    void KeyPressed(QChar c);
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};
