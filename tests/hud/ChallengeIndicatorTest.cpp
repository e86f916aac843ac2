/*
 * Checks the challenge icon's look, its animations and its removal by stepping a running scene
 * frame by frame. Each icon is added to the scene so that its actions advance with the harness,
 * and the tests read scale, rotation or parent after a set number of frames. The last test hands
 * an icon to the front layer, which keeps it in a list.
 */
#include "hud/ChallengeIndicator.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"
#include "hud/FrontGraphicsHolder.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ChallengeIndicatorTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    // The returned pointer keeps the icon alive after it leaves the scene, so its parent can still
    // be checked then.
    std::shared_ptr<ChallengeIndicator> icon(bool gameStyle) {
        auto made = ChallengeIndicator::createWithType(gameStyle);
        scene->addChild(made.get());
        return made;
    }
    // The widest wobble seen over two seconds.
    float wobble(const ChallengeIndicator& indicator) {
        float widest = 0;
        for (int i = 0; i < 120; ++i) {
            harness.step();
            // Swings to both sides count, so the result is the amplitude in degrees.
            widest = std::max(widest, std::abs(indicator.iconContainer()->rotation()));
        }
        return widest;
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(ChallengeIndicatorTest, ANewIconIsInactiveAndWobblesByItsStyle) {
    auto game = icon(true);
    auto interface = icon(false);
    EXPECT_EQ(game->inactiveIcon()->frameName(), "challenge_pointer_icon_game_deactive.png");
    EXPECT_EQ(interface->activeIcon()->frameName(), "challenge_pointer_icon.png");
    EXPECT_TRUE(game->inactiveIcon()->isVisible());
    EXPECT_FALSE(game->activeIcon()->isVisible());
    EXPECT_EQ(game->_challengePoints, 1);
    // Stepping moves both icons; the second call measures the interface icon over the following
    // two seconds.
    EXPECT_NEAR(wobble(*game), 2, 0.05f);
    EXPECT_NEAR(wobble(*interface), 6, 0.1f);
}

TEST_F(ChallengeIndicatorTest, ActivatingPulsesDeactivatingDipsAndRepeatsDoNothing) {
    auto pointer = icon(false);
    pointer->activateIcon(false);
    EXPECT_TRUE(pointer->activeIcon()->isVisible());
    harness.stepFrames(5);
    EXPECT_GT(pointer->iconContainer()->scale(), 1.1f);
    // A repeated call must not start the pulse again: 15 frames after the first one the scale is
    // back at 1.
    pointer->activateIcon(false); // already active
    harness.stepFrames(10);
    EXPECT_FLOAT_EQ(pointer->iconContainer()->scale(), 1.0f);

    pointer->deactivateIcon(false);
    harness.stepFrames(5);
    EXPECT_LT(pointer->iconContainer()->scale(), 0.9f);
    harness.stepFrames(10);
    EXPECT_FLOAT_EQ(pointer->iconContainer()->scale(), 1.0f);
    EXPECT_FALSE(pointer->isActive());
}

TEST_F(ChallengeIndicatorTest, ARemovedIconNoLongerChangesAndLeavesItsParent) {
    auto pointer = icon(true);
    pointer->hideAndRemoveIcon();
    pointer->activateIcon(true);
    EXPECT_FALSE(pointer->isActive());
    // Removal takes a few frames, but the icon stops accepting changes at once.
    EXPECT_EQ(pointer->parent(), scene);
    harness.stepFrames(4);
    EXPECT_EQ(pointer->parent(), nullptr);
    pointer->hideAndRemoveIcon(); // once only
}

TEST_F(ChallengeIndicatorTest, AnimateInPopsBothPicturesOnce) {
    auto pointer = icon(false);
    pointer->animateIn();
    EXPECT_EQ(pointer->activeIcon()->scale(), 0);
    harness.stepFrames(4);
    EXPECT_FLOAT_EQ(pointer->inactiveIcon()->scale(), 1);
    // A marker value: a second pop would overwrite the 0.5.
    pointer->inactiveIcon()->setScale(0.5f);
    pointer->animateIn();
    EXPECT_FLOAT_EQ(pointer->inactiveIcon()->scale(), 0.5f);
}

TEST_F(ChallengeIndicatorTest, TheFrontLayerKeepsTheIconsFlyingToTheHud) {
    auto front = FrontGraphicsHolder::createWithWorld(nullptr);
    auto pointer = icon(true);
    front->addChallengeIndicatorForHud(pointer);
    // Null is not stored, so the list keeps one entry.
    front->addChallengeIndicatorForHud(nullptr);
    ASSERT_EQ(front->_hudChallengeIndicators.size(), 1u);
    EXPECT_EQ(front->_hudChallengeIndicators[0], pointer);
}

} // namespace
