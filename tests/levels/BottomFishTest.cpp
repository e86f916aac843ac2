// The lagoon's bottom fish: its parts, the swallow rule and window, the attack cycle, idling and pausing.

#include "LevelFixture.h"

#include "hud/MaskedActorContainer.h"
#include "levels/BottomFish.h"

#include <vector>

namespace {

class Fish : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        container = MaskedActorContainer::createWithYOffset(0);
        background = makeNode<engine::Node>();
        scene->addChild(container.get());
        scene->addChild(background.get());
        fish = BottomFish::createWithPosition(engine::Vec2(500, 100), background, container);
        ASSERT_TRUE(fish);
        scene->addChild(fish.get());
        // The player far away, so the fish only sways.
        fish->updatePlayerPosition(engine::Vec2(-3000, 100));
    }

    std::shared_ptr<Zombie> zombieAt(float dx, float dy) {
        auto z = makeNode<Zombie>();
        z->setPosition(fish->position() + engine::Vec2(dx, dy));
        return z;
    }
    // The cycle's clock from the swallow (seconds), in frames of 1/60 s.
    void stepTo(float seconds) {
        // The time is counted from the swallow, not from the last call: stepTo(0.42f) and then
        // stepTo(1.2f) run about 0.78 s more. Whole frames are stepped until the time is reached,
        // so 0.42 s takes 26 frames, 25 being only 0.4167 s. The small margin keeps rounding in
        // the sum of 1/60 from adding a frame.
        while (_elapsed + 1e-4f < seconds) {
            harness.step();
            _elapsed += 1.0f / 60;
        }
    }
    // Heights the tests look for: -122 at rest, up to 120 above that in an attack, -250 when sunk
    // after a swallow, 34 above rest near a zombie and -134 when ducking from the player.
    float holderY() const { return fish->_frontHolder->position().y; }

    std::shared_ptr<MaskedActorContainer> container;
    std::shared_ptr<engine::Node> background;
    std::shared_ptr<BottomFish> fish;

private:
    float _elapsed = 0;
};

TEST_F(Fish, SpreadsItsPartsOverTheFishContainerAndLevelNode) {
    EXPECT_EQ(fish->_frontHolder->parent(), container.get());
    EXPECT_EQ(fish->_backHolder->parent(), container.get());
    EXPECT_EQ(fish->_eatTarget->parent(), container.get());
    EXPECT_LT(fish->_backHolder->z(), fish->_frontHolder->z());
    EXPECT_EQ(fish->_bodySprite->parent(), fish->_frontHolder.get());
    EXPECT_EQ(fish->_mouthFront->parent(), fish->_frontHolder.get());
    EXPECT_EQ(fish->_mouthBack->parent(), fish->_backHolder.get());
    EXPECT_EQ(fish->_front->parent(), fish.get());
    EXPECT_EQ(fish->_background->parent(), background.get());
    EXPECT_EQ(fish->_background->position(), engine::Vec2(500, 110));
    // A swallowed zombie keeps its game-layer coordinates inside the target, wherever the container stands.
    if (const engine::Node* layer = container->parent()) {
        EXPECT_LT(fish->_eatTarget->toWorld(engine::Vec2(0, 0)).distance(layer->toWorld(engine::Vec2(0, 0))), 0.01f);
    } else {
        EXPECT_EQ(fish->_eatTarget->position(), engine::Vec2(-500, -100));
    }
    EXPECT_EQ(fish->_mouthFront->frameName(), "bottom_fish_mouth_front_5.png");
    EXPECT_EQ(fish->_bodySprite->frameName(), "bottom_fish_2.png");
    EXPECT_EQ(fish->_mouthFront->displayedColour(), engine::Color3B(205, 220, 255));
    EXPECT_FLOAT_EQ(holderY(), -122);
}

TEST_F(Fish, SwallowsOnlyAZombieWithinReachAboveIt) {
    struct Case {
        float dx, dy;
        bool swallowed;
    };
    // The reach is open at its edges: dx must be less than 40 to either side, and dy more than 0
    // and less than 150. So (39, 1) and (-39, 149) are taken, while 40 across, 150 up and level
    // with the fish are not.
    const Case cases[] = {{0, 130, true},  {39, 1, true},    {-39, 149, true}, {0, 150, false},
                          {40, 50, false}, {-40, 50, false}, {0, 0, false},    {0, -20, false}};
    for (const Case& c : cases) {
        // A swallow in the case before leaves the fish busy, and it would then refuse this zombie
        // whatever its place. The actions that swallow started are stopped at the end of each turn
        // for the same reason.
        fish->_busy = false;
        auto z = zombieAt(c.dx, c.dy);
        fish->updateClosestZombie(z.get());
        EXPECT_EQ(fish->_busy, c.swallowed) << c.dx << ", " << c.dy;
        EXPECT_EQ(z->_beingEatenByBottomFish, c.swallowed) << c.dx << ", " << c.dy;
        fish->_frontHolder->stopAllActions();
        fish->_backHolder->stopAllActions();
    }
}

TEST_F(Fish, RunsItsCycleOnceAndRisesAtMostTheReach) {
    auto z = zombieAt(0, 130);
    fish->updateClosestZombie(z.get());
    EXPECT_EQ(soundsPlayed("monster_attack.aifc"), 1);
    stepTo(0.42f);
    // The zombie is 130 above the fish, but the rise is capped, so the holder tops out near -122 +
    // 120 = -2.
    EXPECT_NEAR(holderY(), -122 + 120, 0.5f); // 120, not 130
    EXPECT_EQ(fish->_bodySprite->frameName(), "bottom_fish_5.png");
    EXPECT_EQ(fish->_mouthFront->frameName(), "bottom_fish_mouth_front_5.png");
    EXPECT_EQ(fish->_backHolder->position(), fish->_frontHolder->position());

    // A second zombie within reach during the cycle is not swallowed, but the fish still follows it.
    auto second = zombieAt(10, 60);
    fish->updateClosestZombie(second.get());
    EXPECT_FALSE(second->_beingEatenByBottomFish);
    EXPECT_EQ(fish->_closestZombiePosition, second->position());

    stepTo(1.2f);
    // The fish has sunk 128 below its rest height, and the check at 5.6 s finds it still there.
    EXPECT_FLOAT_EQ(holderY(), -250);
    EXPECT_EQ(fish->_mouthFrame, 5);
    EXPECT_EQ(fish->_mouthTargetFrame, 5);
    EXPECT_EQ(fish->_bodySprite->frameName(), "bottom_fish_2.png");

    stepTo(2.6f);
    EXPECT_FLOAT_EQ(fish->_background->scale(), 1);
    stepTo(2.8f);
    EXPECT_GT(fish->_background->scale(), 1.0f); // the burp
    EXPECT_GT(fish->_front->scale(), 1.0f);

    stepTo(5.6f);
    EXPECT_FLOAT_EQ(holderY(), -250);
    // The two checks, at 6.7 and 6.9 s, close in on the moment when the cycle ends and the fish
    // can swallow again.
    stepTo(6.7f);
    EXPECT_TRUE(fish->_busy);
    stepTo(6.9f);
    EXPECT_FALSE(fish->_busy);
    // Back at rest, it leans at once towards the zombie it was fed last.
    EXPECT_GT(holderY(), -122);
    EXPECT_LT(holderY(), -122 + 34);

    // The next swallow plays the same animations again.
    auto next = zombieAt(0, 50);
    fish->updateClosestZombie(next.get());
    EXPECT_TRUE(fish->_busy);
    EXPECT_EQ(soundsPlayed("monster_attack.aifc"), 2);
    // stepTo still counts from the first swallow, so the second one, started near 6.9 s, is looked
    // at about 0.3 and 0.45 s into its own cycle.
    stepTo(6.9f + 0.3f);
    EXPECT_NE(fish->_bodySprite->frameName(), "bottom_fish_2.png");
    stepTo(6.9f + 0.45f);
    EXPECT_EQ(fish->_bodySprite->frameName(), "bottom_fish_5.png");
}

TEST_F(Fish, IdlesTowardsANearZombieAndDucksFromThePlayer) {
    auto z = zombieAt(200, 0); // 200 px away: near
    for (int i = 0; i < 10; ++i) {
        fish->updateClosestZombie(z.get());
        const float before = holderY();
        harness.step();
        // The height changes by at most 1.5 px a frame, so the full lean of 34 px needs at least
        // 23 frames. That is why the test then runs until it arrives instead of expecting it at
        // once.
        EXPECT_LE(std::fabs(holderY() - before), 1.5f + 1e-4f);
    }
    EXPECT_TRUE(harness.runUntil([&] {
        fish->updateClosestZombie(z.get());
        return fish->_mouthFrame == 3 && std::fabs(holderY() - (-122 + 34)) < 0.1f;
    }));
    EXPECT_EQ(fish->_mouthFront->frameName(), "bottom_fish_mouth_front_3.png");
    EXPECT_EQ(fish->_mouthBack->frameName(), "bottom_fish_mouth_3.png");

    // Between 350 and 400 px the mouth keeps its target but the height goes back to rest.
    z->setPosition(fish->position() + engine::Vec2(380, 0));
    EXPECT_TRUE(harness.runUntil([&] {
        fish->updateClosestZombie(z.get());
        return std::fabs(holderY() - (-122)) < 0.1f;
    }));
    EXPECT_EQ(fish->_mouthFrame, 3);

    // With no zombie the player near makes it duck and close its mouth.
    fish->updateClosestZombie(nullptr);
    fish->updatePlayerPosition(fish->position() + engine::Vec2(100, 0));
    EXPECT_TRUE(harness.runUntil([&] { return fish->_mouthFrame == 5 && std::fabs(holderY() - (-134)) < 0.1f; }));
}

TEST_F(Fish, ItsMouthStepsEveryFiveFrames) {
    auto z = zombieAt(200, 0);
    std::vector<int> frames;
    for (int i = 0; i < 11; ++i) {
        fish->updateClosestZombie(z.get());
        harness.step();
        frames.push_back(fish->_mouthFrame);
    }
    // 5 to 4 at once, 4 to 3 five frames later.
    EXPECT_EQ(frames, (std::vector<int>{4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3}));
}

TEST_F(Fish, SwaysGentlyWhenAlone) {
    float widest = 0;
    for (int i = 0; i < 600; ++i) {
        const float before = fish->_frontHolder->skewX();
        GameState::sharedState()->advanceOneFrame();
        harness.step();
        const float skew = fish->_frontHolder->skewX();
        // Two limits hold the sway: 0.05 of change per frame and 0.7 in all, so going from upright
        // to the widest skew takes at least 14 frames.
        EXPECT_LE(std::fabs(skew - before), 0.05f + 1e-5f);
        EXPECT_LE(std::fabs(skew), 0.7f);
        // Both holders must skew alike, or the back of the mouth would drift away from its front.
        EXPECT_FLOAT_EQ(fish->_backHolder->skewX(), skew);
        widest = std::max(widest, std::fabs(skew));
    }
    // A fish that never moved would pass the limits above, so some movement is required as well.
    EXPECT_GT(widest, 0.0f);
}

TEST_F(Fish, PauseHoldsTheCycleWhereItStands) {
    auto z = zombieAt(0, 100);
    fish->updateClosestZombie(z.get());
    stepTo(0.2f);
    fish->gamePaused();
    const float y = holderY();
    // Eight seconds is longer than the whole cycle, so a clock that ran on during the pause would
    // have finished it. After the resume the cycle goes on from 0.2 s: one more second brings it
    // to 1.2 s, where the fish is sunk, and six more to 7.2 s, past the end.
    harness.stepSeconds(8);
    EXPECT_FLOAT_EQ(holderY(), y);
    EXPECT_TRUE(fish->_busy);
    fish->gameResumed();
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(holderY(), -250);
    harness.stepSeconds(6);
    EXPECT_FALSE(fish->_busy);
}

TEST_F(Fish, NeedsAContainer) {
    EXPECT_FALSE(BottomFish::createWithPosition(engine::Vec2(0, 0), background, nullptr));
}

} // namespace
