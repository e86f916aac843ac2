// What the controls show of the hunt around the player: edge icons for targets off screen in the column of their
// half, and coins, plutonium, machine parts and challenge points flying into the HUD, credited when they should be.
#include "tests/hud/ControlsFixture.h"

#include "hud/ChallengeIndicator.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/HudZombieIcon.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/support/SoundsPlayed.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace controls_test;
using testing_support::soundsPlayed;

// Each test calls build() first, because the helpers here use the controls without checking for
// them.
class ControlsFeedback : public ControlsTest {
protected:
    // The closest spawn point's icon, allowed to show, with its target at x (y off screen above).
    void target(float x) {
        // Lifts the suppression that freshly built controls start with; without this the position
        // update leaves the icon hidden.
        controls->showZombieIconForClosestSpawnPoint();
        controls->updateZombieIconForClosestSpawnPointPosition(engine::Vec2(x, 900));
    }
    // Valid while the controls hold the icon; the column test releases it and does not call this
    // afterwards.
    HudZombieIcon& icon() { return *controls->_closestSpawnZombieIcon; }
    // A node at a point of the scene, as a pick-up lies in the hunt.
    std::shared_ptr<engine::Node> lyingAt(const engine::Vec2& p) {
        // The caller's pointer keeps the node alive after it lands, so the tests can see that it
        // has no parent left.
        auto node = GNUtils::createSprite("empty_hud.png");
        node->setPosition(p);
        scene->addChild(node.get());
        return node;
    }
};

TEST_F(ControlsFeedback, AnEdgeIconShowsBeyondTheEdgeAndHidesWellInsideIt) {
    build();
    ASSERT_TRUE(controls->_closestSpawnZombieIcon);
    EXPECT_TRUE(controls->_closestSpawnIconSuppressed);
    controls->updateZombieIconForClosestSpawnPointPosition(engine::Vec2(-100, 0));
    EXPECT_TRUE(icon()._isHidden) << "suppressed";
    // The rows depend on their order, since showing and hiding have different limits. A hidden
    // icon stays hidden 19 points outside the edge and shows at 21; a shown one stays at 5 points
    // inside and hides at 11. So 1136 + 19 is expected shown the first time, coming from shown,
    // and hidden the second time, coming from hidden.
    const struct {
        float x;
        bool hidden;
    } walk[] = {{-30, false}, {5, false},          {11, true},          {-19, true},
                {-21, false}, {1136 + 19, false}, {1136 - 11, true}, {1136 + 19, true}, {1136 + 21, false}};
    for (const auto& step : walk) {
        target(step.x);
        EXPECT_EQ(icon()._isHidden, step.hidden) << step.x;
    }
    // The flag stays set until the next frame handles the change and clears it.
    EXPECT_TRUE(controls->_zombieIconsChanged);
    frame();
    EXPECT_FALSE(controls->_zombieIconsChanged);
}

TEST_F(ControlsFeedback, AnIconTakesTheColumnOfItsTargetsHalfAndPointsAtIt) {
    build();
    target(-50);
    // The screen is 1136 wide, so its middle is at x 568: -50 belongs to the left half, 600 to the
    // right.
    EXPECT_EQ(icon().parent(), controls->_leftZombieIconColumn.get());
    EXPECT_FALSE(icon()._inUpperColumn);
    EXPECT_TRUE(controls->_rightColumnIcons.empty());
    ASSERT_EQ(controls->_leftColumnIcons.size(), 1u);
    EXPECT_EQ(icon()._targetPosition, engine::Vec2(-50, 900));
    // Crossing the middle above the screen: the right column.
    target(600);
    EXPECT_EQ(icon().parent(), controls->_rightZombieIconColumn.get());
    EXPECT_TRUE(icon()._inUpperColumn);
    // The icon moves between the columns, so it has to leave the left list as well as join the
    // right one.
    EXPECT_TRUE(controls->_leftColumnIcons.empty());
    EXPECT_EQ(controls->_rightColumnIcons.size(), 1u);
    const engine::Vec2 q = icon().toLocal(engine::Vec2(600, 900));
    // The target is taken into the icon's own space. atan2 gives radians counterclockwise,
    // 57.29578 turns them into degrees, and the minus sign makes them clockwise like node
    // rotation: an offset of (1, 1) gives -45.
    EXPECT_NEAR(icon()._directionArrow->rotation(), -std::atan2(q.y, q.x) * 57.29578f, 1e-3f);

    // Put away for good: nothing shows, and no icon is made any more.
    controls->hideZombieIcons();
    // Dropped so that the next call would have to make a new icon; the pointer staying null shows
    // that it refuses.
    controls->_closestSpawnZombieIcon.reset();
    controls->createZombieIconClosestSpawnPoint();
    EXPECT_FALSE(controls->_closestSpawnZombieIcon);
}

TEST_F(ControlsFeedback, CoinsAreCreditedWhenTheyLandOrOnceWhenTheHuntEndsFirst) {
    build();
    auto game = GameData::sharedData();
    // Amounts are compared with this starting value, so the test does not depend on what the
    // player begins with.
    const int cash = game->currentCashAmount();
    auto coins = CoinCollectIndicator::create();
    coins->_coinTotal = 7;
    coins->setPosition(300, 200);
    scene->addChild(coins.get());
    controls->coinsCollected(coins);
    // The coins pass from the scene to the controls at once and keep their position.
    EXPECT_EQ(coins->parent(), controls.get());
    EXPECT_EQ(coins->position(), engine::Vec2(300, 200));
    // The credit falls between 0.45 s and 0.55 s after collection.
    harness.stepSeconds(0.45f);
    EXPECT_EQ(game->currentCashAmount(), cash) << "on the way";
    harness.stepSeconds(0.1f);
    EXPECT_EQ(game->currentCashAmount(), cash + 7);
    EXPECT_FALSE(coins->parent());

    // The hunt ends while coins fly: credited then, once; they still land.
    auto late = CoinCollectIndicator::create();
    late->_coinTotal = 5;
    scene->addChild(late.get());
    controls->coinsCollected(late);
    controls->levelEnded();
    // 7 landed earlier and 5 are credited at the end of the hunt. The landing within the next 0.6
    // s must not add the 5 again.
    EXPECT_EQ(game->currentCashAmount(), cash + 12);
    harness.stepSeconds(0.6f);
    EXPECT_EQ(game->currentCashAmount(), cash + 12);
    EXPECT_FALSE(late->parent());

    // The controls go first.
    auto last = CoinCollectIndicator::create();
    last->_coinTotal = 3;
    scene->addChild(last.get());
    controls->coinsCollected(last);
    controls->removeFromParent();
    // The scene's and the fixture's hold on the controls are both gone while 3 coins are still
    // flying; they must be credited all the same, 7 + 5 + 3 = 15.
    controls.reset();
    frame();
    EXPECT_EQ(game->currentCashAmount(), cash + 15);
}

TEST_F(ControlsFeedback, PlutoniumTakenTogetherLeavesATenthApartAndShowsWhenItLands) {
    build();
    auto game = GameData::sharedData();
    const int premium = game->currentPremiumCurrencyAmount();
    std::vector<std::shared_ptr<engine::Node>> picked;
    for (int i = 0; i < 3; ++i) {
        picked.push_back(lyingAt(engine::Vec2(400 + 10.0f * float(i), 300)));
        controls->addDelayedPremiumCurrency(1);
        controls->plutoniumCollected(picked.back());
    }
    // The player owns the plutonium as soon as it is picked up; the indicator holds the 3 back as
    // pending and releases one at each landing.
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), premium + 3);
    EXPECT_EQ(controls->_currencyIndicator->pendingPremiumCurrency(), 3);
    // Indexed by the tenths of a second that have passed, with one more departure sound after
    // each.
    const int departures[] = {0, 1, 2, 3};
    for (int left : {1, 2, 3}) {
        harness.stepSeconds(0.1f);
        EXPECT_EQ(soundsPlayed("results_plutonium_gain.aifc"), departures[left]) << left;
    }
    EXPECT_EQ(picked[0]->parent(), controls.get());
    harness.stepSeconds(0.32f); // the first lands 0.5 s after it left
    // 0.62 s have passed. The first left at 0.1 s and landed at 0.6 s; the second is due at 0.7 s,
    // so 2 remain pending.
    EXPECT_EQ(soundsPlayed("results_plutonium_stack.aifc"), 1);
    EXPECT_EQ(controls->_currencyIndicator->pendingPremiumCurrency(), 2);
    EXPECT_FALSE(picked[0]->parent());
    harness.stepSeconds(0.3f);
    // At 0.92 s the third, due at 0.8 s, has landed too.
    EXPECT_EQ(controls->_currencyIndicator->pendingPremiumCurrency(), 0);
    // The delay has drained: a later pick-up leaves after 0.1 s again.
    EXPECT_FLOAT_EQ(controls->_plutoniumCollectDelay, 0);
    controls->addDelayedPremiumCurrency(0); // ignored
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), premium + 3);
}

TEST_F(ControlsFeedback, AMachinePartShowsBigWithItsSoundAndGoes) {
    build();
    const std::size_t before = controls->children().size();
    controls->machinePartCollectedAtPosition(engine::Vec2(200, 200), MachinePart2);
    ASSERT_EQ(controls->children().size(), before + 1);
    engine::Node* shown = controls->children().back();
    // The picture is the second child of the shown node, and its name carries the number of the
    // part.
    EXPECT_EQ(static_cast<engine::Sprite*>(shown->children()[1])->frameName(), "machine_part_2_big.png");
    // The sound starts between 1.0 s and 1.05 s, so it is checked on both sides of that moment.
    harness.stepSeconds(1.0f);
    EXPECT_EQ(soundsPlayed("_squeezer_part_collect_2.aifc"), 0);
    harness.stepSeconds(0.05f);
    EXPECT_EQ(soundsPlayed("_squeezer_part_collect_2.aifc"), 1);
    harness.stepSeconds(0.3f);
    // Half the width of 1136 and 0.7 of the height of 640, reached by 1.35 s.
    EXPECT_EQ(shown->position(), engine::Vec2(568, 448));
    harness.stepSeconds(1.4f);
    EXPECT_EQ(controls->children().size(), before);
}

TEST_F(ControlsFeedback, AChallengePointFliesIntoTheBarOrJustGoesWithoutOne) {
    build();
    auto alone = ChallengeIndicator::createWithType(true);
    scene->addChild(alone.get());
    controls->tweenIndicatorToProgressBar(alone);
    // With no challenge in progress there is no bar to fly to, so the point is removed at once.
    EXPECT_FALSE(alone->parent());

    auto challenge = std::make_shared<GameDataForChallengeItem>();
    challenge->targetAmount = 5;
    challenge->currentScore = 5;
    // The score already equals the target, which makes the landing play the full-score sound. Of
    // the 2 new points, the one that lands is taken off, leaving 1.
    challenge->newPoints = 2;
    controls->_challengeInProgress = challenge;
    controls->_challengePanelRoot = GNUtils::createSprite("empty_hud.png");
    controls->_challengePanelRoot->setPosition(500, 600);
    controls->_challengeProgressBar = GameplayProgressBar::createZombieProgressbarWithMaxAmount(5);
    controls->_challengeProgressBar->setPosition(20, -10);
    auto point = ChallengeIndicator::createWithType(true);
    point->setPosition(100, 100);
    scene->addChild(point.get());
    controls->tweenIndicatorToProgressBar(point);
    // The flight ends between 0.85 s and 0.95 s; until then the point is a child of the controls.
    harness.stepSeconds(0.85f);
    EXPECT_EQ(point->parent(), controls.get());
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(point->parent());
    EXPECT_EQ(soundsPlayed("_challenge_score_full.aifc"), 1);
    EXPECT_EQ(challenge->newPoints, 1);
}

} // namespace
