/*
 * Limits the square around a disc by moving each bound only inward; a square wholly outside leaves
 * a lower bound above its upper one, so the inclusive search loops run zero times.
 */
#include "core/search.h"

namespace motra::core {

Fenster ScheibenFenster(Point c, int r, int videobreite, int videohoehe, const Bereich& gebiet) {
    Fenster f;
    f.x0 = c.x - r;
    f.x1 = c.x + r;
    f.y0 = c.y - r;
    f.y1 = c.y + r;
    if (f.x0 < 1) f.x0 = 1;
    if (f.y0 < 1) f.y0 = 1;
    if (f.x1 > videobreite - 1) f.x1 = videobreite - 1;
    if (f.y1 > videohoehe - 1) f.y1 = videohoehe - 1;
    if (f.x0 < gebiet.Links) f.x0 = gebiet.Links;
    if (f.y0 < gebiet.Oben) f.y0 = gebiet.Oben;
    if (f.x1 > gebiet.Rechts) f.x1 = gebiet.Rechts;
    if (f.y1 > gebiet.Unten) f.y1 = gebiet.Unten;
    return f;
}

}  // namespace motra::core
