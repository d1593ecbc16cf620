#include "workbench/playerbuttons.h"

#include <QHBoxLayout>
#include <QToolButton>

TPlayerButtons::TPlayerButtons(motra::MediaPlayer* player, QWidget* parent) : QWidget(parent), player_(player) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    auto make = [this, row](const QString& picture, const QString& name) {
        auto* b = new QToolButton(this);
        b->setIcon(QIcon(picture));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(name);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(b);
        return b;
    };
    play_ = make(QStringLiteral(":/pictures/mp_play.png"), QStringLiteral("Play"));
    stop_ = make(QStringLiteral(":/pictures/mp_stop.png"), QStringLiteral("Stop"));
    back_ = make(QStringLiteral(":/pictures/mp_back.png"), QStringLiteral("Back"));
    connect(play_, &QToolButton::clicked, this, [this] { player_->Play(); });
    connect(stop_, &QToolButton::clicked, this, [this] { player_->Stop(); });
    connect(back_, &QToolButton::clicked, this, [this] {
        player_->Stop();
        player_->Previous();
    });
}
