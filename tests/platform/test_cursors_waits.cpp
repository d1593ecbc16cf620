// The program's cursors, the screen-wide cursor, pointer confinement and the waits
// for a click or a typed length.
#include "motraresources.h"
#include "platform/cursorclip.h"
#include "platform/pause.h"
#include "platform/screencursors.h"
#include "platform/waitloop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ScreenCursors, EightPicturesInTheirSlotsWithTheirHotSpots) {
    motra::InitResources();
    motra::LadeProgrammCursor();
    motra::LadeProgrammCursor();  // a second load changes nothing
    ASSERT_TRUE(motra::ProgrammCursorGeladen());
    struct Slot {
        int slot;
        QPoint hot;
    };
    // Picture n goes to slot 8, 7, 5, 6, 1, 2, 3, 4.
    const Slot table[] = {{8, {9, 9}}, {7, {9, 9}},   {5, {0, 0}},   {6, {9, 9}},
                          {1, {16, 15}}, {2, {15, 15}}, {3, {15, 15}}, {4, {0, 0}}};
    // The hot spot is checked twice, on the cursor itself and through the separate lookup, since
    // the two must agree.
    for (const auto& s : table) {
        SCOPED_TRACE(s.slot);
        const QCursor c = motra::ProgrammCursor(s.slot);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor);
        EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(c.hotSpot(), s.hot);
        EXPECT_EQ(motra::ProgrammCursorHotSpot(s.slot), s.hot);
    }
    // The calibration cursors are three different pictures; the empty one is empty.
    const QImage first = motra::ProgrammCursor(motra::kCursorErsterPunkt).pixmap().toImage();
    const QImage second = motra::ProgrammCursor(motra::kCursorZweiterPunkt).pixmap().toImage();
    const QImage origin = motra::ProgrammCursor(motra::kCursorNullpunkt).pixmap().toImage();
    EXPECT_NE(first, second);
    EXPECT_NE(first, origin);
    EXPECT_NE(second, origin);
    // Converted to a format with an alpha channel, so that every one of the 32 x 32 pixels can be
    // checked for full transparency.
    const QImage empty = motra::ProgrammCursor(5).pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);
    // The cross-hair's arms cross the hot spot's row and column.
    const QImage f = first.convertToFormat(QImage::Format_ARGB32);
    // With the hot spot at (9, 9), the pixel (3, 9) lies on the horizontal arm and (9, 3) on the
    // vertical one; qRgb also demands full opacity.
    EXPECT_EQ(f.pixel(3, 9), qRgb(0, 0, 0));
    EXPECT_EQ(f.pixel(9, 3), qRgb(0, 0, 0));
    // Slots run from 1 to 8; the numbers just outside give the plain arrow.
    EXPECT_EQ(motra::ProgrammCursor(0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(motra::ProgrammCursor(9).shape(), Qt::ArrowCursor);
}

TEST(ScreenCursors, ScreenCursorIsOneOverride) {
    motra::InitResources();
    motra::LadeProgrammCursor();
    // The override cursor belongs to the whole application, so the test first clears whatever may
    // be set.
    motra::SetScreenCursorDefault();
    EXPECT_FALSE(motra::ScreenCursor());
    motra::SetScreenCursor(Qt::CrossCursor);
    // Qt stacks override cursors. The second call has to replace the first, or the single reset
    // below would bring the cross back instead of leaving no override.
    motra::SetScreenCursorSlot(motra::kCursorErsterPunkt);
    ASSERT_TRUE(motra::ScreenCursor());
    EXPECT_EQ(motra::ScreenCursor()->hotSpot(), QPoint(9, 9));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    motra::SetScreenCursorDefault();
    EXPECT_FALSE(motra::ScreenCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorClip, RecordedAndReleasedOnEveryWayOut) {
    using motra::CursorClip;
    // The confinement is state shared by the whole process, so the test starts from a released
    // one.
    CursorClip::Release();
    EXPECT_FALSE(CursorClip::Active());
    CursorClip::Confine(QRect(5, 50, 320, 481));
    EXPECT_TRUE(CursorClip::Active());
    EXPECT_EQ(CursorClip::Rect(), QRect(5, 50, 320, 481));
    EXPECT_FALSE(CursorClip::Grabbed());  // offscreen: nothing is held
    CursorClip::Confine(QRect(1, 2, 3, 4));  // a new one replaces the last
    EXPECT_EQ(CursorClip::Rect(), QRect(1, 2, 3, 4));
    CursorClip::Release();
    CursorClip::Release();  // harmless twice
    EXPECT_FALSE(CursorClip::Active());
    CursorClip::Confine(QRect());  // empty: nothing confined
    EXPECT_FALSE(CursorClip::Active());
    try {
        // The exception leaves the block while the guard is alive; unwinding destroys the guard,
        // and that has to release the confinement.
        motra::CursorClipGuard guard(QRect(0, 0, 10, 10));
        EXPECT_TRUE(CursorClip::Active());
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(CursorClip::Active());
    // Takes left, top, right and bottom and leaves the right and bottom edges out: 817 - 377 = 440
    // wide, 436 - 236 = 200 high. A QRect made from two corner points would be one larger each
    // way.
    EXPECT_EQ(motra::RectFromEdges(377, 236, 817, 436), QRect(377, 236, 440, 200));
}

class WaitTest : public ::testing::Test {
protected:
    // The closing flag outlives a test; left set, it would keep the waits of later tests from
    // starting.
    void TearDown() override { motra::SetProgramClosing(false); }
};

TEST_F(WaitTest, EndsWhenTheValueChangesAndIsWoken) {
    int x = -1;
    // The timer can fire only because the wait runs the event loop, so the callback sees one wait
    // in progress. The value changes before the wake-up, so the check it triggers already finds
    // 42.
    QTimer::singleShot(10, [&] {
        EXPECT_EQ(motra::LaufendeWarten(), 1);
        x = 42;
        motra::WartenPruefen();
    });
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(motra::WarteBis([&] { return x != -1; }));
    EXPECT_EQ(x, 42);
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(motra::LaufendeWarten(), 0);
}

TEST_F(WaitTest, NoticesAChangeWithoutBeingWoken) {
    double len = 0.0;
    // No WartenPruefen here: the wait has to look at its condition again by itself.
    QTimer::singleShot(30, [&] { len = 0.8; });
    EXPECT_TRUE(motra::WarteBis([&] { return len != 0.0; }));
}

TEST_F(WaitTest, AlreadyDoneReturnsAtOnce) {
    EXPECT_TRUE(motra::WarteBis([] { return true; }));
}

TEST_F(WaitTest, ProgramClosingEndsNestedWaits) {
    int outer = -1;
    int inner = -1;
    bool innerResult = true;
    // The callback runs inside the outer wait and starts the inner one, so the two are nested when
    // the second timer sets the closing flag. Neither value ever changes, so only the closing can
    // end them.
    QTimer::singleShot(10, [&] {
        QTimer::singleShot(10, [] {
            motra::SetProgramClosing(true);
            motra::WartenPruefen();
        });
        innerResult = motra::WarteBis([&] { return inner != -1; });
    });
    EXPECT_FALSE(motra::WarteBis([&] { return outer != -1; }));
    // It started as true, so false shows that the inner wait returned and reported the closing.
    EXPECT_FALSE(innerResult);
    EXPECT_EQ(motra::LaufendeWarten(), 0);
    // While the program closes, a new wait does not start.
    EXPECT_FALSE(motra::WarteBis([] { return false; }));
}

}  // namespace
