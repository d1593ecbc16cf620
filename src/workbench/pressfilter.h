#pragma once
// Reports every press of any mouse button on a widget, once per press.
//
// On a desktop the second press of a quick double click reaches a widget as a
// double-click event (with or without a press event before it, depending on the
// platform); a step button must still count it as a press of its own. The press
// is taken from the widget, which therefore never shows a click of its own.
#include <QObject>

class QWidget;

class TPressFilter : public QObject {
    Q_OBJECT
public:
    // Watches target and lives as long as it does.
    explicit TPressFilter(QWidget* target);

signals:
    void Pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reported_ = false;  // the press now held down was already reported
};
