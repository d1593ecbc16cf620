#pragma once
#include <QWidget>

#include "platform/mediaplayer.h"

class QToolButton;

// The film player's own button bar: play, stop and back, with the player's
// standard actions.
class TPlayerButtons : public QWidget {
    Q_OBJECT
public:
    TPlayerButtons(motra::MediaPlayer* player, QWidget* parent);
    QToolButton* PlayButton() const { return play_; }
    QToolButton* StopButton() const { return stop_; }
    QToolButton* BackButton() const { return back_; }

private:
    motra::MediaPlayer* player_;
    QToolButton* play_;
    QToolButton* stop_;
    QToolButton* back_;
};
