#include "ui/TouchPointInfo.h"
#include "tests/ui/UiFixture.h"

namespace {

using TouchPointInfoTest = UiTest;

// Moves the touch to p the way owners do: save the previous point, then take the new one.
void moveTo(TouchPointInfo& info, const engine::Vec2& p) {
    info.saveLastPoint();
    info.currentPoint = p;
}

TEST_F(TouchPointInfoTest, AFreshRecordHoldsItsStartPointAndNoMovement) {
    auto info = TouchPointInfo::create({10, 20});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->startPoint, engine::Vec2(10, 20));
    EXPECT_EQ(info->currentPoint, engine::Vec2(10, 20));
    ASSERT_EQ(info->historySize(), 1u);
    EXPECT_EQ(info->historyPoint(0), engine::Vec2(10, 20));
    EXPECT_EQ(info->touchItemId, -1);
    EXPECT_EQ(info->touchTag, 0);
    EXPECT_GT(info->lastSaveTime, 0);
    EXPECT_EQ(info->differenceFromOldPoints(2), engine::Vec2(0, 0));
}

TEST_F(TouchPointInfoTest, TheHistoryKeepsTheNewestFourteenSavedPoints) {
    auto info = TouchPointInfo::create({0, 0});
    for (int i = 1; i <= 20; ++i)
        moveTo(*info, {static_cast<float>(i), 0});
    ASSERT_EQ(info->historySize(), TouchPointInfo::kHistoryLength);
    // Saved were 0..19; the newest 14 are 6..19.
    EXPECT_EQ(info->historyPoint(0), engine::Vec2(6, 0));
    EXPECT_EQ(info->historyPoint(13), engine::Vec2(19, 0));
}

TEST_F(TouchPointInfoTest, MovementIsMeasuredFromThePointNStepsBackButNeverFromTheOldest) {
    // Three distinct stored points: 0, 10, 30; the current point (60, 5).
    auto info = TouchPointInfo::create({0, 0});
    for (const engine::Vec2& p : {engine::Vec2(10, 0), engine::Vec2(30, 5)}) {
        info->currentPoint = p;
        info->saveLastPoint();
    }
    info->currentPoint = {60, 5};
    struct Case {
        int n;
        engine::Vec2 movement;
    };
    const Case cases[] = {
        {2, {30, 0}}, // since the last save
        {3, {50, 5}}, // from h[1]
        {4, {50, 5}}, // more than stored: still from h[1], not h[0]
        {1, {0, 0}},  // below 2
        {-3, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info->differenceFromOldPoints(c.n), c.movement) << c.n;
}

} // namespace
