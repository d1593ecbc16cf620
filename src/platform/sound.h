#pragma once
// The program's three short sounds and the message beep. Playing never blocks and
// a new sound cuts off the one still playing; without an audio device it is silent.
#include <QString>
#include <QStringList>

namespace motra {

// Loads the sounds once; safe to call again. Called at start-up.
void InitSounds();
// Plays the named sound ("sndfehler", "sndfehler2", "sndgefunden"; case ignored).
// An unknown name returns at once without sound.
void Sound(const QString& name);
// Message beep: kind 0 is the standard beep, 1 the one for refused actions.
void Beep(int kind = 0);

// What was asked to sound since the last clear, for tests: sound names in lower
// case, beeps as "beep0" / "beep1".
QStringList SoundLog();
void ClearSoundLog();

}  // namespace motra
