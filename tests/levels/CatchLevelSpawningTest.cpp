// Zombie spawning: the scheduler's lure, distance and cap rules, the announcement of a release and of the initial
// zombies, and the HUD pointer to the closest hole.

#include "CatchLevelFixture.h"

#include "actors/Bait.h"
#include "app/EventListenerHandle.h"
#include "app/GNUtils.h"
#include "engine/events/EventListener.h"
#include "hud/HudZombieIcon.h"
#include "hud/MaskedActorContainer.h"
#include "ui/GameplayProgressBar.h"

namespace {

// A copy of one announcement. The event's record is read inside the listener, and the shared
// pointers kept here let a test compare it later.
struct Announced {
    engine::Vec2 position;
    std::shared_ptr<SpawnPoint> spawnPoint;
    std::shared_ptr<ZombieInfoForGameplay> zombieInfo;
    int spawnType = 0;
    bool hasVelocity = true;
};

} // namespace

// Listens for released zombies in place of the game's own receiver, so a test sees what the level
// announces without a zombie being made from it.
class CatchLevelSpawning : public ShapedCatchLevelTest {
protected:
    void SetUp() override {
        ShapedCatchLevelTest::SetUp();
        listener = GNUtils::addCustomEventListenerCallWithEventCustom("EVENT_ZOMBIE_SPAWNED", [this](auto* event) {
            const auto* info = static_cast<CatchLevel::ZombieSpawnInfo*>(event->userData());
            announced.push_back({info->position, info->spawnPoint, info->zombieInfo, info->spawnType,
                                 info->hasVelocity});
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the level and the rest are
        // torn down.
        listener = EventListenerHandle();
        ShapedCatchLevelTest::TearDown();
    }

    // A hole whose zombie's head is fully out, at x on the ground.
    std::shared_ptr<SpawnPoint> readyHole(float x, bool seesBait = true) {
        // Sets the ready and bait flags by hand, so no test has to wait for the head to come out.
        // Being ready is not enough for a release: the scheduler still checks lure, distance and
        // cap.
        auto point = hunt->addEnemyGroundSpawnPointAtPosition(engine::Vec2(x, 0), true, true,
                                                              hunt->addMaskedActorContainerWithYOffset(0),
                                                              GroundSpawnHole);
        point->updateZombieInfoWithObject(zombie());
        point->_isReadyToSpawn = true;
        point->_canSeeBait = seesBait;
        return point;
    }
    // One scheduler tick that is due.
    void schedulerTick() {
        // The scheduler acts when its countdown has run out, and 0 makes this very call the due
        // one.
        hunt->_spawnCountdown = 0;
        hunt->enemySpawnScheduler();
    }

    EventListenerHandle listener;
    std::vector<Announced> announced;
};

// The player stands at 0, so holeX is the distance, and 70 itself is too near. Rising zombies
// count toward the cap of 20: 19 + 1 blocks a release, 18 + 1 allows it. Running away lifts both
// the bait and the distance rule.
TEST_F(CatchLevelSpawning, OnlyALuredReadyHoleFartherThan70PxReleasesUnderTheCap) {
    struct Case {
        const char* name;
        float holeX;
        bool bait, seesBait, runningAway;
        int zombies, pending;
        bool releases;
    };
    const Case cases[] = {
        {"lured and far enough", 71, true, true, false, 0, 0, true},
        {"exactly 70 px away", 70, true, true, false, 0, 0, false},
        {"no bait in the level", 200, false, true, false, 0, 0, false},
        {"the hole sees no bait", 200, true, false, false, 0, 0, false},
        {"19 zombies and one rising", 200, true, true, false, 19, 1, false},
        {"18 zombies and one rising", 200, true, true, false, 18, 1, true},
        {"running away: any ready hole", 0, false, false, true, 0, 0, true},
    };
    for (const auto& c : cases) {
        buildShaped(WorldThemeSwamp, nullptr);
        addPlayer(engine::Vec2(0, 0));
        auto hole = readyHole(c.holeX, c.seesBait);
        if (c.bait) hunt->_baits.push_back(Bait::create());
        // Put straight into the list, because the cap needs their number and nothing else of them.
        for (int i = 0; i < c.zombies; ++i) hunt->_zombies.push_back(makeNode<Zombie>());
        hunt->_pendingSpawnCount = c.pending;
        hunt->_allZombiesRunningAway = c.runningAway;
        schedulerTick();
        // A release shows up first as one more pending spawn; the zombie itself comes later.
        EXPECT_EQ(hunt->_pendingSpawnCount, c.pending + (c.releases ? 1 : 0)) << c.name;
        EXPECT_EQ(hole->_isEnabled, !c.releases) << c.name << ": a released hole is disarmed";
        EXPECT_GE(hunt->_spawnCountdown, 1) << c.name << ": the countdown is renewed on every due tick";
        EXPECT_LE(hunt->_spawnCountdown, 2) << c.name;
        // The cases share one world, so this level has to go before the next is built.
        nextCase();
    }
}

TEST_F(CatchLevelSpawning, AReleaseIsAnnouncedOnceTheZombieHasRisen) {
    buildShaped(WorldThemeSwamp, nullptr);
    addPlayer(engine::Vec2(0, 0));
    auto hole = readyHole(300);
    hunt->_baits.push_back(Bait::create());
    schedulerTick();
    ASSERT_TRUE(announced.empty());
    // The cast cuts off a part of a frame and the 2 make up for it: a delay of 0.5 s gives 30 + 2
    // = 32 frames.
    const int frames = static_cast<int>(hole->spawnAnimationDelay() * 60) + 2;
    for (int i = 0; i < frames; ++i) harness.step();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].spawnPoint, hole);
    EXPECT_EQ(announced[0].position, hole->_position);
    EXPECT_EQ(announced[0].spawnType, GroundSpawnHole);
    EXPECT_FALSE(announced[0].zombieInfo) << "the receiver takes the record from the hole";
    EXPECT_FALSE(announced[0].hasVelocity);
    // The pending count falls back once the release is announced, which frees its place under the
    // cap.
    EXPECT_EQ(hunt->_pendingSpawnCount, 0);
}

TEST_F(CatchLevelSpawning, ALevelWithoutHolesNeverReleasesButAnnouncesItsInitialZombies) {
    std::vector<std::shared_ptr<InitialZombieInfo>> initial = {
        InitialZombieInfo::createWithZombieInfo(zombie(), engine::Vec2(-300, 0)),
        InitialZombieInfo::createWithZombieInfo(zombie(), engine::Vec2(500, 0))};
    // The lambda holds initial by reference and stays in a static until TearDown, but it is called
    // during the build, while initial still exists.
    buildShaped(WorldThemeSwamp, [&](LevelInfo& info) { info.initialZombies = initial; });
    addPlayer(engine::Vec2(0, 0));
    hunt->_baits.push_back(Bait::create());
    // With bait present and the zombies running away, the missing holes are what keeps the
    // scheduler from releasing.
    hunt->_allZombiesRunningAway = true;
    schedulerTick();
    EXPECT_EQ(hunt->_pendingSpawnCount, 0);
    // Announces within the call, with no frame stepped. Unlike a release from a hole, the event
    // carries the zombie's record itself, with spawn type -1 and no spawn point.
    hunt->spawnInititalEnemies();
    ASSERT_EQ(announced.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(announced[i].position, initial[i]->position);
        EXPECT_EQ(announced[i].zombieInfo, initial[i]->zombieInfo);
        EXPECT_EQ(announced[i].spawnType, -1);
        EXPECT_FALSE(announced[i].spawnPoint);
    }
    EXPECT_EQ(hunt->_totalZombieCount, 2);
    EXPECT_EQ(hunt->_zombieRushThreshold, 2);
    // The bar counts caught zombies against the total, so it starts at 0 of 2.
    EXPECT_EQ(controls->_zombieProgressBar->currentAmount(), 0);
    EXPECT_EQ(controls->_zombieProgressBar->maxAmount(), 2);
}

TEST_F(CatchLevelSpawning, TheClosestHolePointerShowsOnlyWhileNoZombieRunsFree) {
    buildShaped(WorldThemeSwamp, nullptr);
    addPlayer(engine::Vec2(0, 0));
    // Closeness ignores the side: 200 px to the left beats 900 px to the right.
    auto far = readyHole(900), near = readyHole(-200);
    auto zombie = zombieAt(engine::Vec2(100, 0));
    EXPECT_TRUE(controls->_closestSpawnIconSuppressed) << "a zombie runs free";
    // A frozen zombie no longer counts as running free, though it is still in the level.
    zombie->_isFrozen = true;
    // The first update only lifts the suppression; a second one is needed before the icon gets its
    // target.
    hunt->updateClosestZombieSpawnIconStatus();
    EXPECT_FALSE(controls->_closestSpawnIconSuppressed);
    hunt->updateClosestZombieSpawnIconStatus(); // allowed now, the pointer takes the hole
    EXPECT_EQ(controls->_closestSpawnZombieIcon->_targetPosition, near->toWorld(engine::Vec2(0, 0)));
    // With both holes disabled there is nothing to point at, so the icon is suppressed again
    // although no zombie runs free.
    near->disableSpawnPoint();
    far->disableSpawnPoint();
    hunt->updateClosestZombieSpawnIconStatus();
    EXPECT_TRUE(controls->_closestSpawnIconSuppressed) << "no hole holds a zombie any more";
}
