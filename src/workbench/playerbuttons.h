#pragma once
#include <QWidget>

#include "platform/mediaplayer.h"

class QToolButton;

// The film player's own button bar: play, stop and back, with the player's
// standard actions. Over each button the bar's hint shows, followed by what that
// button does: the buttons fill the bar, so a hint of the bar alone would never
// be seen.
class TPlayerButtons : public QWidget {
    Q_OBJECT
public:
    TPlayerButtons(motra::MediaPlayer* player, QWidget* parent);
    QToolButton* PlayButton() const { return play_; }
    QToolButton* StopButton() const { return stop_; }
    QToolButton* BackButton() const { return back_; }

protected:
    bool event(QEvent* event) override;

private:
    void ShowHints();

    motra::MediaPlayer* player_;
    QToolButton* play_;
    QToolButton* stop_;
    QToolButton* back_;
};
