/*
 * Feeds FPSManager known frame times and checks FPSRatio(), the filtered frame time relative to a
 * sixtieth of a second. Two switches in the shared DebugVariables record choose the filter: the
 * median switch and the raw switch, which bypasses smoothing. The filter remembers earlier frames,
 * so tests start from a settled state. The last test goes through the real scheduler instead of
 * calling update() directly.
 */
#include "app/FPSManager.h"
#include "app/DebugVariables.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kSteady = 0.016667f;

class FrameTimeFilter : public testing_support::FreshTest {
protected:
    void SetUp() override {
        variables = DebugVariables::sharedVariables();
        manager = FPSManager::sharedManager();
        settle();
    }

    // Fills the ring and the accumulator with steady 60 fps frames.
    void settle() {
        // Both switches are off while filling, so the smoothing takes part, and are then put back.
        // After 300 frames the old accumulator weighs 0.9^300, which is practically nothing.
        const bool median = variables->useMedianFrameTime, raw = variables->useRawFrameTime;
        variables->useMedianFrameTime = variables->useRawFrameTime = false;
        for (int i = 0; i < 300; ++i)
            manager->update(kSteady);
        variables->useMedianFrameTime = median;
        variables->useRawFrameTime = raw;
    }

    std::shared_ptr<DebugVariables> variables;
    std::shared_ptr<FPSManager> manager;
};

TEST_F(FrameTimeFilter, StartsAtSixtyFramesASecond) {
    EXPECT_NEAR(manager->FPSRatio(), 1.0f, 1e-4);
    EXPECT_EQ(manager->getTargetFPS(), 60);
    EXPECT_EQ(FPSManager::sharedManager(), manager);
}

TEST_F(FrameTimeFilter, OneLongFrameGivesTheRatioOfEachSwitchSetting) {
    struct Case {
        bool median, raw;
        float frame, ratio;
    };
    const Case cases[] = {
        {false, false, 0.1f, 1.5f},                                   // 0.1 x 0.1 + 0.9 x 0.016667 = 0.025
        {true, false, 0.1f, 1.0f},                                    // a lone long frame is never the median
        {false, true, 0.1f, 2.0f},                                    // clamped to 0.033333
        {false, false, 0.005f, 1.0f},                                 // short frames clamp to 0.016667
        {false, true, 0.005f, 1.0f},  {false, true, 1.0f / 30, 2.0f}, // 30 frames a second
    };
    for (const Case& c : cases) {
        // Without this the spike of the row before would still be in the filter.
        settle();
        variables->useMedianFrameTime = c.median;
        variables->useRawFrameTime = c.raw;
        manager->update(c.frame);
        EXPECT_NEAR(manager->FPSRatio(), c.ratio, 1e-3) << c.median << c.raw << " " << c.frame;
        variables->_init();
    }
}

TEST_F(FrameTimeFilter, ASmoothedSpikeFallsBackOverTheFollowingFrames) {
    manager->update(0.1f);
    std::vector<float> ratios;
    for (int i = 0; i < 5; ++i) {
        manager->update(kSteady);
        ratios.push_back(manager->FPSRatio());
    }
    // The spike left 0.025; the next frame makes it 0.0016667 + 0.0225 = 0.0241667, a ratio of
    // 1.45.
    EXPECT_NEAR(ratios[0], 60 * (0.1f * kSteady + 0.9f * 0.025f), 1e-3);
    for (std::size_t i = 1; i < ratios.size(); ++i)
        EXPECT_LT(ratios[i], ratios[i - 1]);
    EXPECT_GT(ratios.back(), 1.0f);
}

TEST_F(FrameTimeFilter, TheMedianOfTwoLongFramesIsLong) {
    variables->useMedianFrameTime = true;
    variables->useRawFrameTime = true;
    manager->update(0.03f);
    EXPECT_NEAR(manager->FPSRatio(), 1.0f, 1e-3);
    // The first long frame is outvoted by steady ones; the second tips the median to 0.03, and
    // 0.03 x 60 = 1.8.
    manager->update(0.03f);
    EXPECT_NEAR(manager->FPSRatio(), 1.8f, 1e-3);
}

TEST_F(FrameTimeFilter, RunsEveryFrameBeforeTheDefaultAndGameDataPriorities) {
    engine::Harness harness;
    manager = FPSManager::sharedManager(); // the harness reset the scheduler
    variables->useRawFrameTime = true;
    std::vector<float> seen;
    // Its address merely serves as the key for adding and removing the callback.
    int probe = 0;
    engine::Director::shared().scheduler().addFrameUpdate(&probe, -1,
                                                          [&](float) { seen.push_back(manager->FPSRatio()); });
    harness.step(1.0f / 30);
    harness.step(1.0f / 60);
    ASSERT_EQ(seen.size(), 2u);
    // Seeing 2 in the very frame that lasted 1/30 s shows that the manager ran before the probe at
    // -1; running after it would give 1 first.
    EXPECT_NEAR(seen[0], 2.0f, 1e-3);
    EXPECT_NEAR(seen[1], 1.0f, 1e-3);
    // The callback refers to locals of this test, so it has to go before they do.
    engine::Director::shared().scheduler().removeFrameUpdate(&probe);
}

} // namespace
