/*
 * Turns a diagram level into the buttons and frames to offer, starting with everything off and
 * adding the position, velocity and acceleration groups in turn.
 */
#include "core/diagramchoice.h"

namespace motra::core {

OfferedButtons ButtonsForLevel(DiagramLevel level) {
    OfferedButtons o;
    auto offer = [&o](DiagramButton b) { o.button[static_cast<int>(b)] = true; };
    offer(DiagramButton::XY);
    o.frame[0] = true;
    const bool oneDim = IsOneDimensional(level);
    if (oneDim) {
        offer(DiagramButton::St);
    } else {
        offer(DiagramButton::Xt);
        offer(DiagramButton::Yt);
    }
    // The one-dimensional StVt qualifies here but not in the next test, so it gets v - t without
    // the x and y components.
    if (level == DiagramLevel::StVt || level == DiagramLevel::KoordinatenV || level == DiagramLevel::KoordinatenVA) {
        offer(DiagramButton::Vt);
        o.frame[1] = true;
    }
    if (level == DiagramLevel::KoordinatenV || level == DiagramLevel::KoordinatenVA) {
        offer(DiagramButton::Vxt);
        offer(DiagramButton::Vyt);
    }
    if (level == DiagramLevel::KoordinatenVA) {
        offer(DiagramButton::At);
        offer(DiagramButton::Axt);
        offer(DiagramButton::Ayt);
        o.frame[2] = true;
    }
    return o;
}

}  // namespace motra::core
