#pragma once
// The full-screen film of manual analysis.
#include <QWidget>

#include "platform/videodisplay.h"

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    motra::VideoDisplay* Display = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
};
