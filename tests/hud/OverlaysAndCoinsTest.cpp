// The front layer's debug overlays, the coin counter over the player and the challenge pointers for the HUD.
#include "tests/hud/LayersFixture.h"

#include "engine/labels/Label.h"
#include "hud/ChallengeIndicator.h"
#include "hud/CoinCollectIndicator.h"

#include <algorithm>

using OverlaysAndCoins = LayersTest;

TEST_F(OverlaysAndCoins, DebugAreasDotsAndLinesShowAndGoInTheirTime) {
    front->addDebugAreaToPosition(engine::Vec2(10, 20), engine::Size(40, 30), engine::Color3B(255, 0, 0), "spawn");
    front->addDebugAreaToPosition(engine::Vec2(0, 0), engine::Size(20, 20), engine::Color3B(0, 255, 0));
    const auto boxes = made("Sprite");
    ASSERT_EQ(std::count(boxes.begin(), boxes.end(), "debug_sprite_20x20.png"), 2);
    auto* box = front->_batchNode->children()[1];
    EXPECT_EQ(box->position(), engine::Vec2(10, 20));
    EXPECT_EQ(box->scaleX(), 4);
    EXPECT_EQ(box->scaleY(), 3);
    EXPECT_EQ(box->opacity(), 51);
    EXPECT_EQ(box->colour(), engine::Color3B(255, 0, 0));
    // Only the first has a caption, in the layer itself.
    ASSERT_EQ(front->childCount(), 5u);
    auto* caption = static_cast<engine::Label*>(front->children().back());
    EXPECT_EQ(caption->text(), "spawn");
    EXPECT_EQ(caption->position(), engine::Vec2(15, 25));
    EXPECT_EQ(caption->opacity(), 76);

    auto kept = front->addDebugLineFromPosition(engine::Vec2(0, 0), engine::Vec2(30, 40));
    EXPECT_EQ(kept->scaleX(), 1);
    EXPECT_NEAR(kept->rotation(), -53.1301f, 1e-3f);
    EXPECT_EQ(front->addDebugLineFromPosition(engine::Vec2(5, 5), engine::Vec2(5, 5))->scaleX(), 0);
    // Two timed lines and a dot in one instant: each timer its own.
    front->addDebugLineFromPosition(engine::Vec2(0, 0), engine::Vec2(10, 0), true);
    front->addDebugLineFromPosition(engine::Vec2(0, 0), engine::Vec2(20, 0), true);
    front->addDebugLineFromPosition(engine::Vec2(0, 0), engine::Vec2(50, 0), false);
    front->addDebugSpriteToPosition(engine::Vec2(1, 1));
    auto count = [&](const char* name) {
        const auto names = made("Sprite");
        return std::count(names.begin(), names.end(), std::string(name));
    };
    EXPECT_EQ(count("laser.png"), 5);
    harness.stepFrames(2);
    EXPECT_EQ(count("laser.png"), 3);
    harness.stepFrames(60);
    EXPECT_EQ(count("laser.png"), 2);
    EXPECT_EQ(count("laser_dot.png"), 1);
    harness.stepFrames(60);
    EXPECT_EQ(count("laser_dot.png"), 0);
    front->debugSpriteFaded(kept);
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(OverlaysAndCoins, CoinsOfOneWaitAddUpInOneIndicator) {
    auto indicator = front->coinCollectedWithValue(5);
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->parent(), front.get());
    EXPECT_EQ(indicator->z(), 8);
    EXPECT_FALSE(front->coinCollectedWithValue(5));
    EXPECT_FALSE(front->coinCollectedWithValue(5));
    EXPECT_EQ(indicator->_coinTotal, 15);
    ASSERT_TRUE(indicator->_coinIcon);
    EXPECT_EQ(indicator->_totalLabel->text(), "");
    harness.stepFrames(12);
    EXPECT_EQ(indicator->_totalLabel->text(), "15");
    EXPECT_EQ(indicator->_totalLabel->colour(), engine::Color3B(255, 210, 0));
    // The coin popped in once and spins; the risen numbers are gone.
    int coins = 0;
    for (engine::Node* child : indicator->children()) coins += child == indicator->_coinIcon.get();
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(indicator->childCount(), 2u);
    ASSERT_EQ(indicator->_coinIcon->childCount(), 1u);
    const std::string spinning = static_cast<engine::Sprite*>(indicator->_coinIcon->children()[0])->frameName();
    EXPECT_EQ(spinning.rfind("gameplay_coin_0", 0), 0u) << spinning;
    EXPECT_LT(indicator->_coinIcon->position().x, -16);
    // No collect-coins challenge runs: no pointer to hand over.
    EXPECT_FALSE(indicator->_coinChallengeIcon);
    indicator->tweenToCurrencyLabelStarted();
    EXPECT_TRUE(front->_hudChallengeIndicators.empty());

    // The wait ends: the next coin starts a new indicator.
    front->coinCollecDelayFinished();
    auto next = front->coinCollectedWithValue(2);
    ASSERT_TRUE(next);
    EXPECT_NE(next, indicator);
}

TEST_F(OverlaysAndCoins, ACoinIndicatorCarriesAChallengePointerWorthItsTotal) {
    // As with a collect-coins challenge running: the pointer flies with the indicator and then to the HUD.
    auto indicator = CoinCollectIndicator::create();
    front->addChild(indicator, 8);
    indicator->_coinChallengeIcon = ChallengeIndicator::createWithType(true);
    front->addFrontUIItem(indicator->_coinChallengeIcon);
    indicator->setPosition(100, 200);
    indicator->addCoinWithNumber(3);
    indicator->addCoinWithNumber(4);
    harness.step();
    auto pointer = indicator->_coinChallengeIcon;
    EXPECT_EQ(pointer->position(), engine::Vec2(100, 240));
    EXPECT_EQ(pointer->_challengePoints, 7);
    indicator->tweenToCurrencyLabelStarted();
    EXPECT_FALSE(indicator->_coinChallengeIcon);
    ASSERT_EQ(front->_hudChallengeIndicators.size(), 1u);
    EXPECT_EQ(front->_hudChallengeIndicators[0], pointer);
}
