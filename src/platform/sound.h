#pragma once
// The program's three short sounds and the message beep. Playing never blocks and
// a new sound cuts off the one still playing; without an audio device it is silent.
#include <QString>
#include <QStringList>

namespace motra {

// The three sounds, named as their resources ("sndfehler", "sndfehler2", "sndgefunden").
enum class SoundKind {
    Fehler,    // the object was not found in a frame
    Fehler2,   // a start or end frame that would not lie before or after the other
    Gefunden,  // a point recorded in manual measurement
};

// The two beeps.
enum class BeepKind {
    Standard,  // message-beep type 0: every notice not named below
    Type1,     // message-beep type 1: a refused colour adoption, a search rectangle
               // converted from the reduced display, the main window closed during an analysis
};

// Loads the sounds once; safe to call again. Called at start-up.
void InitSounds();
void Sound(SoundKind kind);
void Beep(BeepKind kind = BeepKind::Standard);

// The name of a sound's resource (":/sounds/<name>.wav"), in lower case.
QString SoundName(SoundKind kind);

// What was asked to sound since the last clear, for tests: sound names as SoundName
// gives them, beeps as "beep0" / "beep1" (Standard / Type1).
QStringList SoundLog();
void ClearSoundLog();

}  // namespace motra
