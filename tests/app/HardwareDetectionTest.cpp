/*
 * Checks the device figures HardwareDetection reports under the harness, and that its cached
 * window size can be forgotten. The first test compares the sizes and scales with the director's
 * window; the second measures one window, resets the registry and measures another.
 */
#include "app/HardwareDetection.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <cstring>

namespace {

using HardwareDetectionTest = testing_support::FreshTest;

TEST_F(HardwareDetectionTest, APhoneWithUnitScalesAndNoMargins) {
    engine::Harness harness;
    EXPECT_EQ(HardwareDetection::platformType(), HardwareDetection::kPhone);
    EXPECT_EQ(HardwareDetection::deviceSize(), "Phone");
    for (float scale : {HardwareDetection::contentScale(), HardwareDetection::UIScale(),
                        HardwareDetection::PopUpScale(), HardwareDetection::HUDScale()}) {
        EXPECT_EQ(scale, 1.0f);
    }
    const engine::Size window = engine::Director::shared().windowSize();
    EXPECT_EQ(HardwareDetection::realWinSize(), window);
    EXPECT_EQ(HardwareDetection::scaledWinSize(), window);
    EXPECT_EQ(HardwareDetection::realWinSizeSafe(), engine::Rect(0, 0, window.width, window.height));
    // The mask size alone is multiplied by the content scale factor; the other sizes are the
    // window itself.
    EXPECT_EQ(HardwareDetection::realWinSizeForMasks(), window * engine::Director::shared().contentScaleFactor());
    EXPECT_FALSE(HardwareDetection::isIphoneX());
    EXPECT_EQ(HardwareDetection::currentDeviceId(), "unknownDevice");
    EXPECT_EQ(HardwareDetection::osVersion(), "0");

    // The second number is below the smallest normal float. Comparing bytes shows that scaling by
    // 1 neither rounds a value nor flushes it to zero.
    const engine::Vec2 odd(0.1f, -3.0e-39f);
    const engine::Vec2 back = HardwareDetection::scalePoint(odd);
    EXPECT_EQ(std::memcmp(&odd, &back, sizeof odd), 0);
}

// The app keeps the first window it measures; a test with another window must not see the last test's.
TEST_F(HardwareDetectionTest, TheResetBetweenTestsForgetsTheCachedWindow) {
    // Kept outside the block, as the first harness has to be gone before the second one is built.
    engine::Size large;
    {
        engine::HarnessConfig config;
        config.frameSize = engine::Size(2048, 1152);
        engine::Harness harness(config);
        large = HardwareDetection::scaledWinSize();
        EXPECT_EQ(HardwareDetection::scaledWinSizeInverted(), large);
    }
    ResetRegistry::resetAll();
    engine::Harness harness;
    const engine::Size window = engine::Director::shared().windowSize();
    // If both windows were the same size, the checks below would pass even with a stale cache.
    ASSERT_NE(window, large);
    EXPECT_EQ(HardwareDetection::scaledWinSize(), window);
    EXPECT_EQ(HardwareDetection::scaledWinSizeInverted(), window);
}

} // namespace
