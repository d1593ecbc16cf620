/*
 * Builds a row of three buttons that pass their clicks straight to the player, and keeps their
 * hints in step with the bar's own. The player is used unchecked at each click, so it must still
 * exist then.
 */
#include "workbench/playerbuttons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// What each button does, in the button's "Aktion" property.
const char* const kAktion = "Aktion";

}  // namespace

TPlayerButtons::TPlayerButtons(motra::MediaPlayer* player, QWidget* parent) : QWidget(parent), player_(player) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    auto make = [this, row](const QString& picture, const QString& aktion) {
        auto* b = new QToolButton(this);
        b->setIcon(QIcon(picture));
        b->setIconSize(QSize(20, 20));
        // Kept apart from the tool tip so that ShowHints can build the hint afresh each time
        // instead of adding to the previous one.
        b->setProperty(kAktion, aktion);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(b);
        return b;
    };
    play_ = make(QStringLiteral(":/pictures/mp_play.png"), QStringLiteral("Abspielen"));
    stop_ = make(QStringLiteral(":/pictures/mp_stop.png"), QStringLiteral("Anhalten"));
    back_ = make(QStringLiteral(":/pictures/mp_back.png"), QStringLiteral("Zurück zum Anfang"));
    // Goes through all three button pointers, so it has to come after the last make.
    ShowHints();
    connect(play_, &QToolButton::clicked, this, [this] { player_->Play(); });
    connect(stop_, &QToolButton::clicked, this, [this] { player_->Stop(); });
    connect(back_, &QToolButton::clicked, this, [this] {
        player_->Stop();
        // A film that cannot go back to its start stays on the frame it shows.
        (void)player_->Previous();
    });
}

bool TPlayerButtons::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) ShowHints();
    return QWidget::event(event);
}

// With the bar's hint "Film" the play button shows "Film" and below it "Abspielen"; with no hint,
// "Abspielen" alone. Setting a button's tool tip notifies that button and not the bar, so event()
// does not call this again.
void TPlayerButtons::ShowHints() {
    for (QToolButton* b : {play_, stop_, back_}) {
        const QString aktion = b->property(kAktion).toString();
        b->setToolTip(toolTip().isEmpty() ? aktion : toolTip() + QLatin1Char('\n') + aktion);
    }
}
