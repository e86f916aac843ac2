/*
 * Plays hunts in the fixture's harness and checks what becomes of zombies: how one is built,
 * layered and given its entrance, and how it changes containers, is swallowed, rides a mount,
 * throws dynamite and drops cash. The tests act either by sending a named event with a pointer to
 * its payload or by calling the scene and level directly, then read the resulting state off the
 * objects. Events meant for one zombie end in its serial number. Tests that touch the level must
 * start a hunt first; the checks of static scene functions need none. Outcomes that take time are
 * reached by stepping frames.
 */
#include "HuntFixture.h"

#include "app/Allocators.h"
#include "app/DataNode.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/HudZombieIcon.h"
#include "hud/MaskedActorContainer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/BottomFish.h"
#include "levels/LevelHazard.h"
#include "levels/SpawnPoint.h"
#include "state/GameDataForGeneralInfo.h"
#include "weapons/PickableCoin.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/PickableMachinePart.h"
#include "weapons/ThrownZombieWeapon.h"

#include <algorithm>
#include <vector>

namespace {

// An actor of the level that remembers where it heard noises from.
class Listener : public Actor {
public:
    // Appends instead of overwriting, so the size of the list tells how many noises arrived as
    // well as where they came from.
    void noiseHeardFromPosition(const engine::Vec2& from) override { heard.push_back(from); }
    std::vector<engine::Vec2> heard;
};

// The helpers return values, and gtest's ASSERT macros work only in functions returning void. They
// therefore report failure as a null pointer, which the calling test has to assert on.
class HuntZombies : public HuntTest {
protected:
    // A spawn as the level announces it.
    std::shared_ptr<Zombie> spawn(CatchLevel::ZombieSpawnInfo info) {
        // The event returns nothing, so the new zombie is found by comparing the level's list
        // before and after. Anything but exactly one addition gives null; otherwise the newcomer
        // is at the back. This relies on the event being handled before send returns, which also
        // keeps the pointer to the local info valid.
        const std::size_t before = level()._zombies.size();
        send("EVENT_ZOMBIE_SPAWNED", &info);
        if (level()._zombies.size() != before + 1) return nullptr;
        return level()._zombies.back();
    }
    // A template-12 zombie the level announces at (300, 100) in a running hunt.
    std::shared_ptr<Zombie> spawnedZombie() {
        if (!startHunt()) return nullptr;
        auto info = at(300, 100);
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        return spawn(info);
    }
    // A kind of -1 asks for no entrance. The record, spawn point and velocity stay at the struct's
    // defaults, for the tests to fill in when they matter.
    static CatchLevel::ZombieSpawnInfo at(float x, float y, int kind = -1) {
        CatchLevel::ZombieSpawnInfo info;
        info.position = engine::Vec2(x, y);
        info.spawnType = kind;
        return info;
    }
    std::shared_ptr<Listener> listenerAt(const engine::Vec2& p) {
        auto actor = gn_vantic_allocator<Listener>::alloc();
        EXPECT_TRUE(actor->init());
        actor->setPosition(p);
        // Joining the level's actor list is what puts the listener within reach of noises; it is
        // given no parent node here.
        level()._actors.push_back(actor);
        return actor;
    }
};

} // namespace

TEST_F(HuntZombies, AZombieIsDrawnInItsLayerWithItsEventsAndIcon) {
    ASSERT_TRUE(startHunt());
    auto info = at(300, 100);
    info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    // Counted before the spawn, so the check is on the increase and doesn't depend on icons the
    // hunt already has.
    const std::size_t icons = controls()._zombieIcons.size();
    auto zombie = spawn(info);
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->parent(), scene->_middleGraphicsHolder->_batchNode.get());
    EXPECT_EQ(zombie->z(), 11);
    EXPECT_EQ(zombie->position(), engine::Vec2(300, 100));
    // The zombie gets the level's whole list of spawn points as its hiding places, not just the
    // one it came from.
    EXPECT_EQ(zombie->_hidingSpawnPoints, level()._spawnPoints);
    EXPECT_EQ(zombie->_eventListeners.size(), 4u);
    ASSERT_TRUE(zombie->_hudZombieIcon);
    EXPECT_EQ(controls()._zombieIcons.size(), icons + 1);
    EXPECT_FALSE(zombie->_inMaskedContainer);
}

// The fallback zombie is the training dummy: it stands still, on the ground, facing left, and has no HUD icon.
TEST_F(HuntZombies, ASpawnWithoutPointOrRecordBuildsTheFallbackDummy) {
    ASSERT_TRUE(startHunt());
    const std::size_t icons = controls()._zombieIcons.size();
    // Neither a record nor a spawn point is set, which is what makes the scene fall back to
    // template 11.
    auto zombie = spawn(at(300, 100));
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->_zombieInfo->zombieTemplate, ActorTemplates(11));
    ASSERT_TRUE(zombie->_isDummy);
    EXPECT_FALSE(zombie->_waitsForPlayer1);
    EXPECT_FALSE(zombie->_facingRight);
    // Spawned at height 100 but found lower: the dummy is set down on the ground rather than left
    // at the announced position.
    EXPECT_LT(zombie->position().y, 100);
    // Box2D never moves a static body by gravity or contacts. Legs and torso are separate bodies,
    // so both have to be static for the dummy to stay put.
    EXPECT_EQ(zombie->_body->GetType(), b2_staticBody);
    EXPECT_EQ(zombie->_torsoBody->GetType(), b2_staticBody);
    EXPECT_FALSE(zombie->_hudZombieIcon);
    EXPECT_EQ(controls()._zombieIcons.size(), icons);
}

TEST_F(HuntZombies, TheSpawnKindChoosesHowTheZombieComesIn) {
    ASSERT_TRUE(startHunt());
    // Kinds without an entrance leave it standing where it was made.
    for (const int kind : {-1, 2}) {
        auto zombie = spawn(at(200, 50, kind));
        ASSERT_TRUE(zombie);
        EXPECT_FALSE(zombie->_isSpawning) << kind;
        EXPECT_FALSE(zombie->_inMaskedContainer) << kind;
    }
    auto fromBack = spawn(at(200, 50, 3));
    ASSERT_TRUE(fromBack);
    EXPECT_TRUE(fromBack->_isSpawning);

    auto hole = level().addEnemyGroundSpawnPointAtPosition(engine::Vec2(400, 0), true, false, nullptr, GroundSpawnHole);
    ASSERT_TRUE(hole);
    // The record and the facing are put on the hole while the info below is left without a record,
    // so whatever the riser ends up with must have come from its spawn point.
    hole->_zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    hole->_isFacingRight = false;
    auto info = at(400, 0, 0);
    info.spawnPoint = hole;
    auto riser = spawn(info);
    ASSERT_TRUE(riser);
    EXPECT_EQ(riser->_zombieInfo, hole->_zombieInfo);
    EXPECT_EQ(riser->_spawnPoint, hole);
    // The point is marked as taken as part of the spawn itself, before any frame is stepped.
    EXPECT_TRUE(hole->_isOccupied);
    EXPECT_TRUE(riser->_inMaskedContainer);
    EXPECT_FALSE(riser->_facingRight);
}

TEST_F(HuntZombies, AGivenRecordWaitsAndAGivenSpeedTurnsTheZombie) {
    ASSERT_TRUE(startHunt());
    auto info = at(500, 80);
    info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    info.hasVelocity = true;
    // The sign of the horizontal speed decides the facing: -3 points left, so the zombie faces
    // left.
    info.velocity = b2Vec2(-3, 0);
    auto zombie = spawn(info);
    ASSERT_TRUE(zombie);
    EXPECT_TRUE(zombie->_waitsForPlayer1);
    EXPECT_FALSE(zombie->_facingRight);

    // Set after the first spawn, so it is the next zombie that has to pick the flag up while being
    // built.
    level()._allZombiesRunningAway = true;
    EXPECT_TRUE(spawn(at(600, 80))->_runAwayWhenPossible);
}

TEST_F(HuntZombies, NoiseReachesOtherActorsWithinItsRadius) {
    ASSERT_TRUE(startHunt());
    auto maker = listenerAt(engine::Vec2(0, 0));
    // The offset (30, 40) is exactly 50 long and must still hear a radius of 50, so the limit is
    // inclusive. The next listener, at (31, 40), is about 50.6 away and must not.
    auto near = listenerAt(engine::Vec2(30, 40));  // 50 px away
    auto far = listenerAt(engine::Vec2(31, 40));   // beyond 50
    // Shares the maker's spot but is another actor. It must hear the noise, which shows that the
    // maker is left out by identity and not by its distance of 0.
    auto same = listenerAt(engine::Vec2(0, 0));
    scene->actorMadeNoise(Actor::ActorData{maker, 50});
    EXPECT_TRUE(maker->heard.empty());
    EXPECT_EQ(near->heard, std::vector<engine::Vec2>{engine::Vec2(0, 0)});
    EXPECT_TRUE(far->heard.empty());
    EXPECT_EQ(same->heard.size(), 1u);

    // Radius 0: only what stands on the maker's own spot.
    scene->actorMadeNoise(Actor::ActorData{maker, 0});
    EXPECT_EQ(near->heard.size(), 1u);
    EXPECT_EQ(same->heard.size(), 2u);
}

TEST_F(HuntZombies, AZombiesOwnEventsReachTheScene) {
    auto zombie = spawnedZombie();
    ASSERT_TRUE(zombie && zombie->_hudZombieIcon);
    // The serial is appended to event names so that a message reaches the scene's listener for
    // this zombie alone.
    const std::string serial = std::to_string(zombie->_serialNumber);
    send("GOT_SCARED" + serial, zombie.get());
    EXPECT_TRUE(zombie->_hudZombieIcon->_isScared);

    // Switched into its hole's container and, caught, back out behind the living zombies.
    Actor::ActorData data{zombie, 0};
    // The same event works in both directions: a zombie outside a container goes in, and one
    // inside comes out.
    send("EVENT_SWITCH_CONTAINER" + serial, &data);
    EXPECT_TRUE(zombie->_inMaskedContainer);
    // Has to be set before the second switch, since being caught decides the layer the zombie
    // returns to: 7 here, against the 11 it was spawned in.
    zombie->_caughtOnNetOrTrap = true;
    send("EVENT_SWITCH_CONTAINER" + serial, &data);
    EXPECT_FALSE(zombie->_inMaskedContainer);
    EXPECT_EQ(zombie->parent(), scene->_middleGraphicsHolder->_batchNode.get());
    EXPECT_EQ(zombie->z(), 7);
}

// A zombie swallowed by a bottom fish is drawn inside the fish's hole without moving on screen, keeps updating
// there, and its swallow ends as an escape the level counts.
TEST_F(HuntZombies, AZombieSwallowedByABottomFishFinishesAsAnEscape) {
    auto zombie = spawnedZombie();
    ASSERT_TRUE(zombie);
    auto middle = level().getGameBatchNode();
    // As the lagoon places them: the hole's container at the area's origin, the fish inside the area.
    const engine::Vec2 area(-200, 40), fishAt(-150, 40);
    auto container = level().addMaskedActorContainerWithYOffset(area.y);
    ASSERT_TRUE(container && middle);
    container->removeFromParent(false);
    middle->addBatchNodeItem(container, 20);
    container->setPosition(area);
    auto fish = BottomFish::createWithPosition(fishAt, level()._levelObjectsNode, container);
    ASSERT_TRUE(fish);
    middle->addBatchNodeItem(fish, 20);
    level().bottomFishAddedToGame(fish);

    // Put 100 above the fish, close enough to be swallowed on the next step. The drawn position is
    // measured after this move, so the teleport itself doesn't count as a jump.
    zombie->teleportToPosition(fishAt + engine::Vec2(0, 100));
    // Where it is drawn, in the game layer's terms (the camera moves the layer itself).
    const engine::Node& batch = *middle->_batchNode;
    // Being swallowed changes the zombie's parent, and its own position is relative to that
    // parent. Going through world space into the batch node gives two points that can be compared
    // across the change.
    const engine::Vec2 seen = batch.toLocal(zombie->toWorld(engine::Vec2(0, 0)));
    const int escaped = level()._escapedZombieCount;
    // A single step is enough for the swallow to begin; the 60 frames further down let it run to
    // its end.
    harness.step();
    ASSERT_TRUE(fish->_busy) << "swallowed";
    EXPECT_EQ(zombie->parent(), fish->_eatTarget.get());
    EXPECT_TRUE(zombie->_inMaskedContainer);
    const engine::Vec2 now = batch.toLocal(zombie->toWorld(engine::Vec2(0, 0)));
    EXPECT_LT(now.distance(seen), 10.0f) << "no jump when it changes parent: " << now.x << "," << now.y;
    harness.stepFrames(60);
    EXPECT_EQ(level()._escapedZombieCount, escaped + 1);
    // The local pointer keeps the zombie alive, so it can still be searched for after the level
    // has dropped it from its list.
    EXPECT_EQ(std::find(level()._zombies.begin(), level()._zombies.end(), zombie), level()._zombies.end());
}

// A shark rider swims by itself and drives its shark: both move, the shark staying under its rider.
TEST_F(HuntZombies, AZombieRidingASharkSwimsAndCarriesTheShark) {
    ASSERT_TRUE(startHunt(LevelNumberLagoonFirst));
    ASSERT_TRUE(level()._hasWater);
    // Starts 200 below the water line, so that the pair is submerged from the first frame.
    const engine::Vec2 start(scene->_player->position().x + 400, level()._waterLevelY - 200);
    auto zombie = scene->addZombieWithCoords(start, ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(40)));
    ASSERT_TRUE(zombie && zombie->_animalMount);
    auto shark = zombie->_animalMount;
    const engine::Vec2 sharkStart = shark->position();
    harness.stepFrames(240);
    // If the rider had lost its mount on the way, the distances below would no longer describe a
    // pair.
    ASSERT_EQ(zombie->_animalMount, shark);
    EXPECT_GT(zombie->position().distance(start), 30.0f) << "the rider swims";
    EXPECT_GT(shark->position().distance(sharkStart), 30.0f) << "and its shark goes with it";
    // The shark hangs below its rider by its own rider offset. With less than 1 of tolerance, it
    // has to follow closely rather than merely drift the same way.
    EXPECT_LT(shark->position().distance(zombie->position() - engine::Vec2(0, shark->_riderOffsetY)), 1.0f);
}

TEST_F(HuntZombies, DynamiteIsThrownByTheDistanceToThePlayer) {
    struct Case {
        float distance;
        bool noAim;
        std::vector<int> types;
    };
    // The values sit on both sides of each limit. 251 gives type 1, while 250 and 100 both belong
    // to the middle range with types 2 and 3, and 99 gives type 4. Without aim the result is 0 at
    // any distance, as 300 and 50 show.
    const Case cases[] = {{300, false, {1}}, {251, false, {1}}, {250, false, {2, 3}}, {100, false, {2, 3}},
                          {99, false, {4}},  {300, true, {0}},  {50, true, {0}}};
    for (const auto& c : cases) {
        const int type = GameScene::dynamiteThrowType(c.noAim, c.distance);
        EXPECT_NE(std::find(c.types.begin(), c.types.end(), type), c.types.end()) << c.distance << " gave " << type;
    }
    // The middle range draws both arcs.
    int low = 0;
    // Each comparison adds 1 when the low arc is drawn. Even odds give about 100 of 200 with a
    // standard deviation near 7, so the bounds of 50 and 150 leave wide room for chance yet catch
    // a choice that strongly favours one arc.
    for (int i = 0; i < 200; ++i) low += GameScene::dynamiteThrowType(false, 175) == 2;
    EXPECT_GT(low, 50);
    EXPECT_LT(low, 150);
}

// The even odds are the generator's own: a draw a few steps under half its range still takes the low arc.
TEST_F(HuntZombies, ADynamiteDrawJustUnderHalfTakesTheLowArc) {
    constexpr unsigned kSeed = 23059;
    constexpr int kDrawsBefore = 634;
    // Reseeding and discarding the same number of draws makes the next one repeatable. It runs
    // twice because looking at the draw uses it up, and the function under test must meet that
    // same draw.
    const auto seedAndSkip = [] {
        std::srand(kSeed);
        for (int i = 0; i < kDrawsBefore; ++i) std::rand();
    };
    seedAndSkip();
    const long long draw = std::rand();
    // Widened before adding 1, because RAND_MAX may be the largest int and the sum would overflow.
    // With a RAND_MAX of 32767 this gives 16384.
    const long long half = (static_cast<long long>(RAND_MAX) + 1) / 2;
    // The C standard doesn't fix the sequence rand produces for a seed. The test goes on only if
    // the draw lies within the 64 values just below half; elsewhere it would not exercise the
    // boundary.
    if (draw >= half || draw < half - 64) GTEST_SKIP() << "this C library draws another sequence";
    seedAndSkip();
    EXPECT_EQ(GameScene::dynamiteThrowType(false, 175), 2);
}

// A zombie's quick-throw flag reaches the scene's dynamite choice: the stick is dropped beside the thrower, as the
// level's unaimed throw drops it, instead of being aimed at the far player.
TEST_F(HuntZombies, AQuickThrowersDynamiteIsDroppedBesideIt) {
    auto zombie = spawnedZombie();
    ASSERT_TRUE(zombie && scene->_player);
    scene->_player->teleportToPosition(engine::Vec2(900, 100));
    // Set by hand because no frame is stepped between moving the player and throwing, so the
    // zombie's idea of where its enemy is must be brought up to date here.
    zombie->_enemyPosition = scene->_player->position();
    engine::Node& batch = *FrontGraphicsHolder::sharedHolder()->_batchNode;
    const engine::Vec2 start(300, 150);
    // Searches the children from the back, so that the stick added latest is found ahead of those
    // from earlier throws. With no stick or no body it returns zero velocity.
    const auto lastThrown = [&batch]() -> b2Vec2 {
        for (auto it = batch.children().rbegin(); it != batch.children().rend(); ++it) {
            if (auto* thrown = dynamic_cast<ThrownZombieWeapon*>(*it)) {
                return thrown->_body ? thrown->_body->GetLinearVelocity() : b2Vec2(0, 0);
            }
        }
        return b2Vec2(0, 0);
    };
    const auto throwDynamite = [&](bool quick) {
        zombie->_quickThrow = quick;
        Zombie::ThrownData data;
        data.sprite = GNUtils::createSprite("empty.png");
        data.data = DataNode::dataWithPoint(start);
        data.data->integer = ThrownWeaponTypeDynamite;
        data.zombie = zombie;
        send("THROW_WEAPON" + std::to_string(zombie->_serialNumber), &data);
        return lastThrown();
    };
    // Must be the same point the scene aims at, the player's position shifted by its body offset,
    // because the velocities are later compared for exact equality.
    const engine::Vec2 target = zombie->_enemyPosition + engine::Vec2(0, scene->_player->_bodyOffsetY);
    // Two reference throws, with the last argument being the throw type: 0 is the unaimed drop, 1
    // the throw for a player beyond 250. The player stands 600 to the right of the start, so an
    // aimed throw must pick 1.
    level().addThrownDynamiteWithWeaponSprite(GNUtils::createSprite("empty.png"), start, target, 0);
    const b2Vec2 unaimed = lastThrown();
    level().addThrownDynamiteWithWeaponSprite(GNUtils::createSprite("empty.png"), start, target, 1);
    const b2Vec2 far = lastThrown();
    // Were both references equal, the two checks below could not tell a quick throw from an aimed
    // one.
    ASSERT_NE(unaimed, far);

    EXPECT_EQ(throwDynamite(false), far);
    EXPECT_EQ(throwDynamite(true), unaimed);
}

TEST_F(HuntZombies, CashBecomesCoinsRoundedHalfAwayFromZero) {
    struct Case {
        int cash, value, coins;
    };
    // 15/10 and 30/20 are both 1.5 and round up to 2, 25/20 is 1.25 and gives 1, and 4/10 falls to
    // 0, so a small sum may yield no coin at all.
    for (const Case& c : {Case{15, 10, 2}, Case{25, 20, 1}, Case{30, 20, 2}, Case{0, 10, 0}, Case{4, 10, 0}})
        EXPECT_EQ(GameScene::coinCountForCash(c.cash, c.value), c.coins) << c.cash << "/" << c.value;
}

// A rider comes with its mount drawn behind it; the first boss sits between its mount's back and its front.
TEST_F(HuntZombies, ARiderIsDrawnBetweenItsMountsBackAndFront) {
    struct Case {
        int level;
        int rider;
        bool front;
    };
    for (const Case& c : {Case{LevelNumberBossSwamp, 47, true}, Case{LevelNumberLagoonFirst, 40, false},
                          Case{kSwampLevel, 30, false}}) {
        ASSERT_TRUE(startHunt(c.level)) << c.rider;
        // This local hides the fixture's helper of the same name inside the loop.
        const engine::Vec2 at(scene->_player->position().x + 400, scene->_player->position().y);
        auto zombie = scene->addZombieWithCoords(at, ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(c.rider)));
        ASSERT_TRUE(zombie && zombie->_animalMount) << c.rider;
        const engine::Node* batch = scene->_middleGraphicsHolder->_batchNode.get();
        EXPECT_EQ(zombie->parent(), batch) << c.rider;
        EXPECT_EQ(zombie->z(), 11) << c.rider;
        EXPECT_EQ(zombie->_animalMount->parent(), batch) << c.rider;
        EXPECT_EQ(zombie->_animalMount->z(), 10) << c.rider;
        const auto& front = zombie->_animalMount->getFrontOfZombieSprite();
        // Compared as presence or absence, so a front sprite on a mount that should have none
        // fails too. The layers then run 10 for the mount, 11 for the rider and 12 for the front.
        ASSERT_EQ(bool(front), c.front) << c.rider;
        if (front) {
            EXPECT_EQ(front->parent(), batch);
            EXPECT_EQ(front->z(), 12);
        }
    }
}

// A caught zombie's cash falls as coins of its world's value; the machine part that is due falls only off a boss
// level, where the part's turn is not spent either.
TEST_F(HuntZombies, ACaughtZombieDropsCoinsAndOffBossLevelsTheMachinePartDue) {
    struct Case {
        int level;
        int coins;
        int coinValue;
        bool part;
    };
    for (const Case& c : {Case{kSwampLevel, 2, 10, true}, Case{LevelNumberBeachFirst, 1, 20, true},
                          Case{LevelNumberBossSwamp, 2, 10, false}}) {
        // Reset for each case and before the hunt starts, since a successful drop sets
        // machinePartDropped and would otherwise leave no part due for the next level.
        auto general = GameData::sharedData()->getGeneralInfo();
        general->playerLevel = 13;
        general->levelsBeforeMachinePartDrop = 0;
        general->machinePartDropped = false;
        ASSERT_TRUE(startHunt(c.level)) << c.level;
        auto zombie = scene->addZombieWithCoords(scene->_player->position() + engine::Vec2(300, 0),
                                                 ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
        ASSERT_TRUE(zombie);
        // Pins the sum the coin counts rest on: 20 in cash makes two coins of 10, or one of 20 on
        // the beach level.
        ASSERT_EQ(GameData::sharedData()->cashAmountForZombieInfo(zombie->_zombieInfo), 20);
        // Items from this index on are the ones the drop added, so pickables already lying in the
        // level are not counted.
        const std::size_t before = level()._pickableItems.size();
        scene->dropItemsFromZombie(zombie);
        int coins = 0, parts = 0;
        for (std::size_t i = before; i < level()._pickableItems.size(); ++i) {
            const engine::Node* item = level()._pickableItems[i].get();
            if (const auto* coin = dynamic_cast<const PickableCoin*>(item)) {
                ++coins;
                EXPECT_EQ(coin->_pickableInfo->coinValue, c.coinValue) << c.level;
            }
            parts += dynamic_cast<const PickableMachinePart*>(item) != nullptr;
        }
        EXPECT_EQ(coins, c.coins) << c.level;
        EXPECT_EQ(parts, c.part ? 1 : 0) << c.level;
        // On the boss level the flag must stay false, which keeps the part due for a later hunt.
        EXPECT_EQ(general->machinePartDropped, c.part) << c.level;
    }
}
