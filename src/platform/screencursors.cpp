#include "platform/screencursors.h"

#include <QGuiApplication>
#include <QPixmap>
#include <array>

namespace motra {
namespace {

struct CursorPicture {
    int slot;
    QPoint hotSpot;
};

// Picture n (index n - 1): its slot and hot spot.
constexpr std::array<CursorPicture, 8> kPictures{{
    {8, {9, 9}},    // cross-hair with "0-Pkt"
    {7, {9, 9}},    // cross-hair with "2" and a ruler
    {5, {0, 0}},    // empty
    {6, {9, 9}},    // cross-hair with "1" and a ruler
    {1, {16, 15}},  // circle of 25 pixels, divided by a cross
    {2, {15, 15}},  // circle of 31 pixels with a cross
    {3, {15, 15}},  // large cross
    {4, {0, 0}},    // arrow with a small hourglass
}};

struct Table {
    bool loaded = false;
    std::array<std::optional<QCursor>, 9> cursors;  // index 1 ... 8
    std::array<QPoint, 9> hotSpots;
};

Table& Cursors() {
    static Table t;
    return t;
}

bool gOverride = false;
std::optional<QCursor> gScreen;

void Apply(const QCursor& c) {
    gScreen = c;
    if (gOverride) {
        QGuiApplication::changeOverrideCursor(c);
    } else {
        QGuiApplication::setOverrideCursor(c);
        gOverride = true;
    }
}

}  // namespace

void LadeProgrammCursor() {
    Table& t = Cursors();
    if (t.loaded) return;
    for (size_t n = 0; n < kPictures.size(); ++n) {
        const QPixmap pic(QStringLiteral(":/cursors/cursor%1.png").arg(n + 1));
        const CursorPicture& c = kPictures[n];
        t.hotSpots[c.slot] = c.hotSpot;
        if (!pic.isNull()) t.cursors[c.slot] = QCursor(pic, c.hotSpot.x(), c.hotSpot.y());
    }
    t.loaded = true;
}

bool ProgrammCursorGeladen() { return Cursors().loaded; }

QCursor ProgrammCursor(int slot) {
    const Table& t = Cursors();
    if (slot < 1 || slot > 8 || !t.cursors[slot]) return QCursor(Qt::ArrowCursor);
    return *t.cursors[slot];
}

QPoint ProgrammCursorHotSpot(int slot) {
    if (slot < 1 || slot > 8) return {};
    return Cursors().hotSpots[slot];
}

void SetScreenCursorSlot(int slot) { Apply(ProgrammCursor(slot)); }

void SetScreenCursor(Qt::CursorShape shape) { Apply(QCursor(shape)); }

void SetScreenCursorDefault() {
    gScreen.reset();
    if (!gOverride) return;
    // Any overrides stacked by others on top of ours go with it: the screen cursor is one.
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    gOverride = false;
}

std::optional<QCursor> ScreenCursor() { return gScreen; }

}  // namespace motra
