// A hunt's HUD as a person meets it: the controls over the render layers with an armour bar, the crosshair, a
// catch word and coins on their way into the cash counter.
#include "LayersFixture.h"

#include "hud/CatchIndicator.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/Controls.h"
#include "hud/Crosshair.h"
#include "hud/HealthBar.h"
#include "tests/support/Pictures.h"

namespace {

using HudPicture = LayersTest;

// build/pictures/hud-mid-flight.png
TEST_F(HudPicture, AHuntHudMidFlight) {
    auto controls = Controls::createWithScreenSize(HardwareDetection::realWinSize());
    ASSERT_TRUE(controls);
    scene->addChild(controls.get(), 10);
    auto bar = front->addHealthBar();
    ASSERT_TRUE(bar);
    bar->createHealhBarWithMaxHealth(8, false);
    bar->setPosition(520, 330);
    bar->updateCurrentHealthWithHealth(5);
    auto crosshair = front->createCrosshair(false);
    ASSERT_TRUE(crosshair);
    crosshair->setPosition(640, 300);
    crosshair->showCrosshair();
    crosshair->updateRatio(0.6f);
    auto word = CatchIndicator::createWithCount(3, false);
    ASSERT_TRUE(word);
    word->setPosition(520, 420);
    front->addChild(word.get());
    auto coins = CoinCollectIndicator::create();
    coins->_coinTotal = 12;
    coins->setPosition(520, 360);
    scene->addChild(coins.get());
    controls->coinsCollected(coins);
    harness.stepSeconds(0.25f);
    EXPECT_EQ(coins->parent(), controls.get()) << "still flying";
    EXPECT_GT(crosshair->_crosshairFill->opacity(), 0);
    EXPECT_EQ(bar->_healthDots.size(), 5u) << "three dots gone with the damage";
    ASSERT_TRUE(harness.renderPNG(picturePath("hud-mid-flight")));
}

} // namespace
