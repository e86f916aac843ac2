// Spawn holes: their pictures, the head that peeks when a bait lies near and sinks when it sees the player, the
// notice mark, the bubbles, and the release of a zombie.

#include "LevelFixture.h"

#include "actors/ZombieHead.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/MaskedActorContainer.h"
#include "levels/SpawnPoint.h"

#include <cmath>

// Runs real spawn points inside a built level and compares their state after a number of frames.
// The fixture builds the level and one masked container, which holds the heads of the holes made
// here. A test writes a hole's inputs straight into its fields (bait, player position,
// visibility), steps the harness and reads the flags, which go from peeking to ready and then to
// sinking or spawning. Several timers are drawn at random, so the checks compare frame counts with
// a tolerance or a range. The world theme sits in the shared game state and has to be set before
// the hole that should use it.
class SpawnPoints : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        buildLevel();
        holes = level->addMaskedActorContainerWithYOffset(100);
    }

    std::shared_ptr<SpawnPoint> hole(const engine::Vec2& at = engine::Vec2(300, 100), bool enabled = false,
                                     GroundSpawnTypes type = GroundSpawnHole) {
        auto point = level->addEnemyGroundSpawnPointAtPosition(at, enabled, true, holes, type);
        EXPECT_TRUE(point);
        return point;
    }
    // The same template serves each id, so tests that vary the id see its effect alone. The
    // default 104 belongs to the slower group, with a delay and a climb of 0.1 s each.
    static std::shared_ptr<ZombieInfoForGameplay> zombie(int id = 104) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20));
        info->setZombieId(ZombieIds(id));
        return info;
    }
    // An enabled hole with a zombie, a bait to its right and the player out of sight.
    std::shared_ptr<SpawnPoint> baitedHole() {
        auto point = hole();
        point->updateZombieInfoWithObject(zombie());
        point->enableSpawnPoint();
        point->_isBaitNearby = true;
        point->_baitPosition = engine::Vec2(400, 100);
        point->_playerPosition = engine::Vec2(900, 100);
        return point;
    }
    // Frames until the predicate holds, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 400) {
        // The predicate is tried before each step, so a condition that already holds gives 0 and
        // no frame runs. It is not tried again after the last step, so a change made by step 400
        // still gives -1.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            harness.step();
        }
        return -1;
    }

    std::shared_ptr<MaskedActorContainer> holes;
};

TEST_F(SpawnPoints, TheLevelMakesHolesInItsMiddleLayerUnderwaterBelowItsWaterLine) {
    level->_hasWater = true;
    level->_waterLevelY = 150;
    auto under = hole(engine::Vec2(300, 100));
    // Exactly on the water line counts as dry: the hole must lie strictly below 150 to be
    // underwater.
    auto above = hole(engine::Vec2(300, 150), true);
    EXPECT_TRUE(under->_isUnderwater);
    EXPECT_FALSE(above->_isUnderwater);
    EXPECT_EQ(under->parent(), middle->_batchNode.get());
    EXPECT_EQ(under->z(), 6);
    EXPECT_EQ(under->position(), engine::Vec2(300, 100));
    EXPECT_EQ(under->_headLayer, holes);
    EXPECT_TRUE(under->_canJump);
    EXPECT_FALSE(under->_isEnabled);
    EXPECT_TRUE(above->_isEnabled);
    EXPECT_EQ(level->_spawnPoints, (std::vector<std::shared_ptr<SpawnPoint>>{under, above}));
    // Without water the height no longer matters, so even a hole at -500 stays dry.
    level->_hasWater = false;
    EXPECT_FALSE(hole(engine::Vec2(300, -500))->_isUnderwater);
}

TEST_F(SpawnPoints, OnlyTheSwampHasItsOwnRingAndColourAndHatchesShowNoArea) {
    struct Case {
        WorldThemes theme;
        const char* ring;
        engine::Color3B colour;
    };
    const Case cases[] = {{WorldThemeSwamp, "swamp_spawn_border_swamp.png", {150, 90, 170}},
                          {WorldThemeBeach, "swamp_spawn_border_beach.png", {190, 130, 200}},
                          {WorldThemeCity, "swamp_spawn_border_beach.png", {190, 130, 200}},
                          {WorldThemeLagoon, "swamp_spawn_border_beach.png", {190, 130, 200}}};
    for (const Case& c : cases) {
        // Set before the hole is made, because the new hole picks its ring and colour by the
        // current theme. City and lagoon get the beach picture, which shows that the swamp is the
        // one exception among these four.
        GameState::sharedState()->currentWorldTheme = c.theme;
        auto point = hole();
        EXPECT_EQ(point->_border->frameName(), c.ring) << c.theme;
        EXPECT_EQ(point->_areaIndicator->colour(), c.colour) << c.theme;
        EXPECT_TRUE(point->_areaIndicator->isVisible());
    }
    auto hatch = hole(engine::Vec2(300, 100), true, GroundSpawnCityHatch);
    // One second at 60 frames a second, so the area must stay hidden while an enabled hatch runs,
    // not just at its creation.
    harness.stepFrames(60);
    EXPECT_FALSE(hatch->_areaIndicator->isVisible());
    EXPECT_EQ(hatch->_indicatorHolder->parent(), front->_frontUINode.get());
    // The notice sits 30 above the hole: 100 + 30 = 130.
    EXPECT_EQ(hatch->_noticeHolder->position(), engine::Vec2(300, 130));
}

TEST_F(SpawnPoints, ZombiesUpToId110ClimbOutMoreSlowly) {
    auto point = hole();
    // The release time is the delay plus the climb: 0.1 + 0.1 = 0.2 s up to id 110, and 0 + 0.08 s
    // from 111 on. Ids 110 and 111 pin both sides of the limit.
    const struct {
        int id;
        float delay, speed, release;
    } cases[] = {{104, 0.1f, 0.1f, 0.2f}, {110, 0.1f, 0.1f, 0.2f}, {111, 0, 0.08f, 0.08f}, {130, 0, 0.08f, 0.08f}};
    for (const auto& c : cases) {
        point->updateZombieInfoWithObject(zombie(c.id));
        EXPECT_FLOAT_EQ(point->spawnDelayWithCurrentZombie(), c.delay) << c.id;
        EXPECT_FLOAT_EQ(point->spawnSpeedWithCurrentZombie(), c.speed) << c.id;
        EXPECT_FLOAT_EQ(point->spawnAnimationDelay(), c.release) << c.id;
    }
}

TEST_F(SpawnPoints, ANewZombieReplacesTheHeadAndAnUnderwaterHoleTintsIt) {
    level->_hasWater = true;
    // A water line at 500 puts the default hole at y = 100 underwater, which the tint depends on.
    level->_waterLevelY = 500;
    auto point = hole();
    point->updateZombieInfoWithObject(zombie());
    // This reference keeps the old head alive after the hole lets go of it. Its parent can still
    // be read below, and the new head cannot land at the same address and pass for the old one.
    auto first = point->_head;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), holes.get());
    EXPECT_FALSE(first->isVisible());
    point->updateZombieInfoWithObject(zombie(111));
    EXPECT_NE(point->_head, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(point->_head->colour(), engine::Color3B(205, 220, 255));
    // A count of one shows that the old head left the container when the new one came in.
    EXPECT_EQ(holes->childCount(), 1u);
}

TEST_F(SpawnPoints, TheSpawnOffsetMirrorsOnlyTheHeadsOffset) {
    auto point = hole();
    point->updateZombieInfoWithObject(zombie());
    point->_head->_headOffset = engine::Vec2(6, 20);
    EXPECT_EQ(point->spawnOffset(), engine::Vec2(6, -30));
    // A negative x scale turns the head round. The offset's x goes from 6 to -6 while its y stays
    // at -30.
    point->_head->setScaleX(-1);
    EXPECT_EQ(point->spawnOffset(), engine::Vec2(-6, -30));
    // Without a head there is nothing to offset.
    EXPECT_EQ(hole()->spawnOffset(), engine::Vec2(0, 0));
}

TEST_F(SpawnPoints, AHeadPeeksNearABaitAndRisesUntilTheZombieCanComeOut) {
    auto point = baitedHole();
    // Read before the first step, since the delay runs down with the frames. It is drawn anew for
    // each hole, hence the range and not a fixed number.
    const float delay = point->_peekDelay;
    EXPECT_GE(delay, 30);
    EXPECT_LT(delay, 60);
    const int peeked = framesUntil([&] { return point->_isPeeking; });
    EXPECT_NEAR(peeked, delay + 1, 2);
    EXPECT_TRUE(point->_head->isVisible());
    EXPECT_EQ(point->_head->_defaultFaceType, FaceTypeNormal);
    EXPECT_EQ(soundsPlayed("zombie_peek_01.aifc"), 1);
    EXPECT_FALSE(point->_isReadyToSpawn);
    // 0.04 a frame: about 25 frames to rise.
    const int risen = framesUntil([&] { return point->_isReadyToSpawn; });
    EXPECT_NEAR(risen, 26, 2);
    // Fully risen, the head stands at the hole's y of 100 plus its own peek offset.
    EXPECT_NEAR(point->_head->position().y, 100 + point->_head->_peekOffsetY, 0.01f);
}

TEST_F(SpawnPoints, APlutoniumZombiePeeksWithItsOwnHeadAndShine) {
    auto point = baitedHole();
    // The hole already has zombie 104, so this call swaps its head. The new head must be fetched
    // after it.
    point->updateZombieInfoWithObject(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(44)));
    const auto head = point->_head;
    EXPECT_FLOAT_EQ(head->_peekOffsetY, -7);
    EXPECT_EQ(point->spawnOffset(), engine::Vec2(-3, -35));
    int shines = 0;
    // The cast relies on each child of the head being a sprite.
    for (engine::Node* child : head->children())
        shines += static_cast<engine::Sprite*>(child)->frameName() == "plutonium_zombie_shine.png";
    EXPECT_EQ(shines, 1);
    ASSERT_GE(framesUntil([&] { return point->_isReadyToSpawn; }), 0);
    // The peek offset of -7 puts the risen head at 93, a little below the hole's own y.
    EXPECT_NEAR(head->position().y, 100 - 7, 0.01f);
    EXPECT_TRUE(head->_normalFace->isVisible());
    EXPECT_EQ(head->_normalFace->frameName(), "zombie_p3_head_a1.png");
    point->_isPlayerVisible = true;
    // The player is now visible and 50 to the left of the hole, which alarms the head and swaps
    // the normal face for the panic face.
    point->_playerPosition = engine::Vec2(250, 100);
    ASSERT_GE(framesUntil([&] { return point->_isSinking; }), 0);
    EXPECT_TRUE(head->_panicFace->isVisible());
    EXPECT_FALSE(head->_normalFace->isVisible());
}

TEST_F(SpawnPoints, WithoutBaitTheIndicatorAsksForOneAndNoHeadPeeks) {
    auto point = baitedHole();
    point->_isBaitNearby = false;
    // Far longer than the longest peek delay of under 60 frames, so a head that was going to peek
    // would have done so.
    harness.stepFrames(300);
    EXPECT_FALSE(point->_isPeeking);
    EXPECT_TRUE(point->_isBaitIconShown);
    EXPECT_FALSE(point->_isNoticeShown);
}

TEST_F(SpawnPoints, APeekingHeadThatSeesThePlayerPanicsAndSinks) {
    auto point = baitedHole();
    ASSERT_GE(framesUntil([&] { return point->_isReadyToSpawn; }), 0);
    // Close and visible: alarmed, whichever way the head faces.
    point->_isPlayerVisible = true;
    point->_playerPosition = engine::Vec2(250, 100);
    // Taken before the alarm, because the bound below is worked out from what is left of the stay.
    const float stay = point->_stayTimer;
    const int sinking = framesUntil([&] { return point->_isSinking; });
    // The bound lets an alarmed head lose 5 of its stay per frame. With 12 left that is ceil(2.4)
    // + 1 = 4 frames at most.
    EXPECT_LE(sinking, static_cast<int>(std::ceil(stay / 5)) + 1);
    EXPECT_FALSE(point->_isReadyToSpawn);
    EXPECT_EQ(point->_head->_defaultFaceType, FaceTypePanic);
    // The sinking head first bobs up above its peek height, then goes below the hole.
    float highest = -1000;
    int gulpsBefore = 0;
    const int down = framesUntil([&] {
        // The predicate also records, once per frame before the step. The gulps are counted after
        // the sinking check, so the count stops at the last sinking frame and leaves out the
        // gurgle that comes when the head is down.
        highest = std::max(highest, point->_head->position().y);
        if (!point->_isSinking) return true;
        gulpsBefore = soundsPlayedStartingWith("mud_gulb_");
        return false;
    });
    EXPECT_GT(highest, 100 + point->_head->_peekOffsetY + 1);
    EXPECT_NEAR(down, 11, 2);
    EXPECT_FALSE(point->_head->isVisible());
    // A hole whose head has just gone down gurgles at once when it is free.
    EXPECT_EQ(soundsPlayedStartingWith("mud_gulb_"), gulpsBefore + 1);
}

TEST_F(SpawnPoints, TheNoticeMarkFillsAsThePlayerComesClose) {
    struct Case {
        WorldThemes theme;
        float distance;
        bool visible;
        int frame;
    };
    // The swamp rows fit a linear fill from frame 1 at 300 to frame 19 at 40: 170 is half way, so
    // 1 + 18 * 0.5 = 10. The other themes start at 450: at 300 that is 1 + 18 * 150 / 410 = 7.6,
    // cut to 7. A hidden player gives frame 1 at any of these distances.
    const Case cases[] = {{WorldThemeSwamp, 40, true, 19}, {WorldThemeSwamp, 10, true, 19},
                          {WorldThemeSwamp, 300, true, 1}, {WorldThemeSwamp, 170, true, 10},
                          {WorldThemeSwamp, 40, false, 1}, {WorldThemeSnow, 300, true, 7},
                          {WorldThemeCity, 449, true, 1},  {WorldThemeSnow, 450, true, 1}};
    for (const Case& c : cases) {
        GameState::sharedState()->currentWorldTheme = c.theme;
        auto point = baitedHole();
        point->_isPlayerVisible = c.visible;
        point->_playerPosition = engine::Vec2(300 + c.distance, 100);
        harness.step();
        EXPECT_EQ(point->_awareFrame, c.frame) << c.theme << " at " << c.distance;
        EXPECT_EQ(point->_noticeMark->frameName(), GNUtils::sprintf("zombie_aware_%d.png", c.frame));
    }
}

TEST_F(SpawnPoints, TheNoticeShowsOnlyWhileTheBaitIndicatorDoesNot) {
    auto point = baitedHole();
    point->_isPlayerVisible = true;
    point->_playerPosition = engine::Vec2(500, 100);
    // After 20 frames the mark must be fully opaque, not part of the way, and 20 frames after the
    // bait has gone it must be fully clear.
    harness.stepFrames(20);
    EXPECT_TRUE(point->_isNoticeShown);
    EXPECT_EQ(point->_noticeHolder->opacity(), 255);
    point->_isBaitNearby = false;
    harness.stepFrames(20);
    EXPECT_TRUE(point->_isBaitIconShown);
    EXPECT_FALSE(point->_isNoticeShown);
    EXPECT_EQ(point->_noticeHolder->opacity(), 0);
}

TEST_F(SpawnPoints, HolesBubbleOnTheirTimerButHatchesNeverAndDisabledHolesSilently) {
    auto enabled = hole(engine::Vec2(300, 100), true);
    harness.stepFrames(600);
    const int gulps = soundsPlayedStartingWith("mud_gulb_");
    // The first after 100 to 299 frames, then every 20 to 99.
    EXPECT_GE(gulps, 4);
    EXPECT_LE(gulps, 26);
    // Forgets the sounds so far, so that the zero below counts the next 600 frames alone.
    engine::Audio::reset();
    enabled->disableSpawnPoint();
    // The hatch is enabled, so its silence and its unchanged timer come from its type and not from
    // being switched off.
    auto hatch = hole(engine::Vec2(500, 100), true, GroundSpawnCityHatch);
    const float hatchTimer = hatch->_bubbleTimer;
    harness.stepFrames(600);
    EXPECT_EQ(soundsPlayedStartingWith("mud_gulb_") + soundsPlayedStartingWith("water_bubbleburst_"), 0);
    EXPECT_FLOAT_EQ(hatch->_bubbleTimer, hatchTimer);
    // The disabled hole rolled its timer on all the same.
    EXPECT_LT(enabled->_bubbleTimer, 100);
}

TEST_F(SpawnPoints, AReleaseRaisesTheHeadOutOfTheHoleOnce) {
    auto point = baitedHole();
    ASSERT_GE(framesUntil([&] { return point->_isReadyToSpawn; }), 0);
    point->startSpawningZombie();
    EXPECT_TRUE(point->_isSpawning);
    EXPECT_FALSE(point->_isEnabled);
    EXPECT_EQ(point->_head->_defaultFaceType, FaceTypeClosedEyes);
    const auto head = point->_head;
    // A second call during a release must change nothing. Two running actions here would mean that
    // the head was moved twice.
    point->startSpawningZombie();
    EXPECT_EQ(head->runningActionCount(), 1u);
    // Zombie 104: a wait of 0.1 s, a move of 0.1 s, then the call-back.
    const int released = framesUntil([&] { return !point->_isSpawning; });
    // 0.2 s at 60 frames a second is 12 frames.
    EXPECT_NEAR(released, 12, 2);
    EXPECT_EQ(head->position(), point->position() + head->_spawnPeekOffset);
    EXPECT_FALSE(head->isVisible());
    // The release switches the hole off at its start and does not switch it on again at its end.
    EXPECT_FALSE(point->_isEnabled);
    EXPECT_FALSE(point->_isReadyToSpawn);
}

TEST_F(SpawnPoints, APausedHoleStandsStill) {
    auto point = baitedHole();
    level->gamePaused();
    const float delay = point->_peekDelay;
    // Longer than any peek delay, so a hole that went on running would change the timer within
    // this stretch.
    harness.stepFrames(100);
    EXPECT_FLOAT_EQ(point->_peekDelay, delay);
    level->gameResumed();
    harness.stepFrames(100);
    EXPECT_TRUE(point->_isPeeking);
}

TEST_F(SpawnPoints, TheSameSeedGivesTheSameHoles) {
    const auto draws = [this] {
        // Seeding anew before each hole starts both from the same random numbers. A further draw
        // between the seed and the hole would shift the values that follow it.
        std::srand(11);
        auto point = hole();
        point->updateZombieInfoWithObject(zombie());
        return std::vector<float>{point->_areaIndicator->scaleX(), point->_bubbleTimer, point->_peekDelay,
                                  point->_lookTimer, point->_stayTimer};
    };
    const std::vector<float> first = draws();
    EXPECT_EQ(draws(), first);
    EXPECT_GE(first[1], 100);
    EXPECT_LT(first[1], 300);
    EXPECT_GE(first[4], 10);
    EXPECT_LT(first[4], 20);
}
