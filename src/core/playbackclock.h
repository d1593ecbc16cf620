#pragma once
// The clock of the stretch playback. Frame k of the stretch (k = 0 is the start frame,
// shown when the playback starts) is due k / rate seconds after the start. The rate is
// read afresh at every step: a new rate paces the frames from the one shown last, whose
// time stays as it was. A frame that is due already is shown at once; when showing a
// frame takes longer than a frame's time the playback runs as fast as it goes, and no
// frame is ever skipped to catch up.
namespace motra::core {

class PlaybackClock {
public:
    // The start frame is shown at startMs; rates below 1 count as 1.
    PlaybackClock(double startMs, int rate);

    // The time frame `frame` is due at, with the rate read at this step. Frames are
    // asked for in order, each once (1, 2, 3, ...).
    double DueMs(int frame, int rate);

    // Whole milliseconds still to wait at nowMs for a frame due at dueMs: 0 when it is
    // due or late, else the time left rounded up.
    static int WaitMs(double dueMs, double nowMs);

private:
    double anchorMs_;  // when frame anchorFrame_ is due
    int anchorFrame_ = 0;
    int rate_;
};

}  // namespace motra::core
