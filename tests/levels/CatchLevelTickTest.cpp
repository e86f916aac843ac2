// The per-frame work of a catching level: checks spread over frame numbers, the ship steering, the fly-in's end,
// the boss bar, the wall bushes, pick-ups and the actor lists.

#include "CatchLevelFixture.h"

#include "actors/Bait.h"
#include "actors/Balloon.h"
#include "actors/CageShip.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/LevelActionArea.h"
#include "ui/GameplayProgressBar.h"
#include "ui/InventoryItem.h"
#include "weapons/Bullet.h"
#include "weapons/GraphicItem.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/Trap.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"

// The tests call one step of the level at a time: baseUpdate for sensing, bushes, pick-ups and
// baits, levelTick for the fly-in, hanging zombies and containers, and update only in the last
// test. Many pass a time step of 0, so that what they check comes from the rules of that step and
// not from time passing.
class CatchLevelTick : public ShapedCatchLevelTest {
protected:
    // The spread checks go by this shared counter and not by the number of calls, so one call at a
    // chosen number is enough to reach or miss a check.
    void frameNumber(int n) { GameState::sharedState()->frameNumber = n; }
};

TEST_F(CatchLevelTick, HolesAreSensedOnEveryFifthFrameOnly) {
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) {
        info.spawnPositions = {SpawnPositionInfo::createWithPosition(engine::Vec2(-600, 0), SpawnPositionHoleTwo, 0,
                                                                     -1)};
    });
    auto player = addPlayer(engine::Vec2(0, 0));
    // The points are enabled first, so that an empty closest point in the loop below can only be
    // due to the frame number.
    for (const auto& point : hunt->_spawnPoints) point->enableSpawnPoint();
    // 5 is left out because it is a checking frame and would fill the field that must stay empty
    // here.
    for (int n : {1, 2, 3, 4, 6, 7}) {
        frameNumber(n);
        hunt->baseUpdate(1.0f / 60);
        EXPECT_FALSE(hunt->_closestSpawnPointA) << n;
    }
    frameNumber(10);
    hunt->baseUpdate(1.0f / 60);
    ASSERT_TRUE(hunt->_closestSpawnPointA);
    // The closest point is compared with every point of the level instead of a fixed position, so
    // the test holds however many points the level has.
    for (const auto& point : hunt->_spawnPoints) {
        EXPECT_EQ(point->_playerPosition, player->position());
        EXPECT_LE(hunt->_closestSpawnPointA->position().distance(player->position()),
                  point->position().distance(player->position()));
    }
    EXPECT_FALSE(hunt->_closestSpawnPointB) << "no bait anywhere";
}

// Seeing another zombie panic makes a zombie aware, the flag its awareness meter fills by without sight.
TEST_F(CatchLevelTick, AZombieThatSeesAnotherPanicBecomesAwareOnEveryTenthFrame) {
    buildShaped(WorldThemeSwamp, [](LevelInfo&) {});
    // The player stands 1900 px or more from both zombies, so that he is not what makes either of
    // them aware.
    addPlayer(engine::Vec2(1900, 0));
    auto calm = zombieAt(engine::Vec2(-200, 60));
    auto scared = zombieAt(engine::Vec2(0, 60));
    scared->_fearState = Zombie::kFearPanicking;
    frameNumber(11);
    hunt->baseUpdate(1.0f / 60);
    EXPECT_FALSE(calm->_isAware) << "the sight is checked on every tenth frame only";
    frameNumber(20);
    hunt->baseUpdate(1.0f / 60);
    EXPECT_TRUE(calm->_isAware);
    // The panicking zombie must not count itself, or it would become aware through its own panic.
    EXPECT_FALSE(scared->_isAware) << "no other zombie panics";
    // The flag is worked out anew at each check and does not stay set, so it falls back on frame
    // 30 once the panic is over.
    scared->_fearState = 0;
    frameNumber(30);
    hunt->baseUpdate(1.0f / 60);
    EXPECT_FALSE(calm->_isAware) << "cleared when nobody panics in sight";
}

TEST_F(CatchLevelTick, TheBossBarFollowsTheFirstZombieAlongItsTrack) {
    struct Case {
        float x, position;
    };
    // Borders (-2000, 2000): the track runs from 2300 to 1300, backwards and so never between.
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) {
        // The track begins 4300 px right of the left border and ends 700 px left of the right one.
        // Here that is -700 to 4300, a length of 5000.
        info.leftBorder = -5000;
        info.rightBorder = 5000;
    });
    addPlayer(engine::Vec2(0, 0));
    // The boss bar's marker, as a boss level has it: x = 170 x ratio - 85.
    controls->_bossBarIcon = GNUtils::createSprite("boss_zombie_icon_bar.png");
    // Turns the marker's formula round to get the ratio back: a marker at x 0 gives 85 / 170 =
    // 0.5.
    auto bossPosition = [&] { return (controls->_bossBarIcon->position().x + 85) / 170; };
    hunt->updateBossZombiePosition();
    EXPECT_FLOAT_EQ(bossPosition(), 1) << "no zombie: the bar is full";
    auto zombie = zombieAt(engine::Vec2(0, 0));
    // Track from -700 to 4300.
    const Case cases[] = {{-700, 0}, {1800, 0.5f}, {4300, 1}, {-3000, 0}, {6000, 1}};
    for (const auto& c : cases) {
        zombie->setPosition(c.x, 0);
        hunt->updateBossZombiePosition();
        EXPECT_NEAR(bossPosition(), c.position, 1e-5) << c.x;
    }
    // This puts the right border at 0, so the track both begins and ends at -700. The ratio would
    // be a division by zero, and the bar must show full instead.
    hunt->_levelInfo->rightBorder = -5000 + 4300 + 700;
    hunt->updateBossZombiePosition();
    EXPECT_FLOAT_EQ(bossPosition(), 1) << "a track of no length";
}

TEST_F(CatchLevelTick, TheShipStopsWithin400PxAndElseFliesBesideThePlayer) {
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) { info.shipHeight = 250; });
    auto player = addPlayer(engine::Vec2(0, 0));
    // The scripted flight is switched off first, because this test is about the steering that
    // follows the player.
    hunt->_ship->_isFlyingScripted = false;
    // A copy of the starting position, which the expected targets are measured from.
    const engine::Vec2 ship = hunt->_ship->position();
    player->setPosition(ship.x + 399, ship.y);
    hunt->shipMoveTick(0);
    EXPECT_FLOAT_EQ(hunt->_ship->_moveTarget.x, ship.x) << "it stops sideways";
    // 400 px itself already counts as far. The ship then aims at a point 200 px before the player
    // and at his height plus the ship height: 30 + 250 = 280.
    player->setPosition(ship.x + 400, 30);
    hunt->shipMoveTick(0);
    EXPECT_FLOAT_EQ(hunt->_ship->_moveTarget.x, ship.x + 200) << "200 px short of the player";
    EXPECT_FLOAT_EQ(hunt->_ship->_moveTarget.y, 280);
}

TEST_F(CatchLevelTick, AFlyInEndsWithThePlayerJumpingOutOfTheStoppedShip) {
    buildShaped(WorldThemeSwamp, nullptr);
    auto player = addPlayer(engine::Vec2(0, 0));
    hunt->_shipIntroRunning = true;
    hunt->_ship->_isFlyingScripted = true;
    // While the scripted flight lasts, the tick puts the player at a fixed offset from the ship,
    // wherever he stood before.
    hunt->levelTick(0);
    EXPECT_EQ(player->position(), hunt->_ship->position() + engine::Vec2(100, -170)) << "riding in the ship";
    hunt->_ship->_isFlyingScripted = false;
    // The intro does not end as soon as the ship stops. Nine ticks after the stop it is still
    // running and the tenth ends it, while the tick during the flight does not count.
    for (int i = 0; i < 9; ++i) hunt->levelTick(0);
    EXPECT_TRUE(hunt->_shipIntroRunning);
    hunt->levelTick(0);
    EXPECT_FALSE(hunt->_shipIntroRunning);
    EXPECT_EQ(player->_body->GetLinearVelocity(), b2Vec2(5, 8));
    EXPECT_EQ(player->jumpCounter, 10);
    // The controls do not come back in the same tick as the jump but by a timer.
    EXPECT_TRUE(hunt->hasTimer("show_controls"));
}

TEST_F(CatchLevelTick, WallBushesPushLooseThingsOutAndActorsBackIn) {
    buildShaped(WorldThemeSwamp, nullptr);
    // An ASSERT, because all that follows needs a bush at either end of the level.
    ASSERT_EQ(hunt->_wallBushAreas.size(), 2u);
    auto player = addPlayer(engine::Vec2(-1990, 20));
    auto free = zombieAt(engine::Vec2(-1980, 20)), held = zombieAt(engine::Vec2(-1970, 20));
    held->_isFrozen = true;
    // The coin starts faster than the cap, so the result shows that the bush also slows down what
    // is already moving out too quickly.
    hunt->addPickableCoinWithInfo(PickableItemsInfo::createWithPickableCoin(5), engine::Vec2(1990, 20),
                                  b2Vec2(-12, 0));
    auto coin = std::static_pointer_cast<GraphicItem>(hunt->_pickableItems.back());
    hunt->baseUpdate(0);
    // The player is pushed to the right, back into the level. The frozen zombie gets the same
    // direction at exactly twice the speed, while the free one is left alone.
    EXPECT_FLOAT_EQ(player->_body->GetLinearVelocity().x, 1.5625f);
    EXPECT_FLOAT_EQ(free->_body->GetLinearVelocity().x, 0) << "a free zombie walks out as it likes";
    EXPECT_FLOAT_EQ(held->_body->GetLinearVelocity().x, 3.125f);
    EXPECT_FLOAT_EQ(coin->_body->GetLinearVelocity().x, -10) << "capped at 10 m/s out of the right end";
}

TEST_F(CatchLevelTick, PickUpsWaitForTheirAgeAndCollectAllReachesEverywhere) {
    buildShaped(WorldThemeSwamp, nullptr);
    auto player = addPlayer(engine::Vec2(0, 0));
    const auto coinAt = [&](const engine::Vec2& at, float age) {
        hunt->addPickableCoinWithInfo(PickableItemsInfo::createWithPickableCoin(5), at, b2Vec2(0, 0));
        // The item just added is the last in the list. The cast is needed because the list holds a
        // more general type than the coin.
        auto coin = std::static_pointer_cast<GraphicItem>(hunt->_pickableItems.back());
        coin->_age = age;
        return coin;
    };
    // The two coins near the player lie on either side of the age limit: 24 is too young and 25 is
    // enough. The third is old enough but out of walking reach.
    auto young = coinAt(engine::Vec2(0, 0), 24), old = coinAt(engine::Vec2(100, 0), 25),
         far = coinAt(engine::Vec2(3000, 0), 30);
    // A spent boss dart is never picked up by walking over it, even lying right under the player.
    hunt->addPickableTranquilizerArrowWithInfo(PickableItemsInfo::createWithPickableBossTranquilizerArrow(),
                                               engine::Vec2(0, 0), b2Vec2(0, 0), 0, true);
    auto dart = std::static_pointer_cast<GraphicItem>(hunt->_pickableItems.back());
    dart->setPosition(0, 0);
    dart->_age = 100;
    young->setPosition(0, 0);
    // Setting the timer to 0 makes the very next update do the pick-up check.
    hunt->_pickUpCheckTimer = 0;
    hunt->baseUpdate(0);
    EXPECT_FALSE(young->_isFinished) << "too young even under the player";
    EXPECT_FALSE(dart->_isFinished);
    EXPECT_TRUE(old->_isFinished);
    EXPECT_FALSE(far->_isFinished);
    EXPECT_FLOAT_EQ(hunt->_pickUpCheckTimer, 4.8f);
    hunt->collectAllRemainingItemsToPlayer();
    // The young coin is brought to the age at which the other one was accepted, so nothing but the
    // reach decides from here on.
    young->_age = 25;
    // The check just made left the timer at 4.8. Six updates let it run out and the check come
    // round again.
    for (int i = 0; i < 6; ++i) hunt->baseUpdate(0);
    EXPECT_TRUE(young->_isFinished);
    EXPECT_TRUE(far->_isFinished) << "collect-all reaches 10000 px";
    EXPECT_FALSE(dart->_isFinished) << "collect-all does not take the boss dart";
    EXPECT_EQ(hunt->_pickableItems.size(), 1u);
    (void)player;
}

TEST_F(CatchLevelTick, APlacedTrapIsOfferedBackWithinReachOnceOldEmptyAndAhead) {
    buildShaped(WorldThemeSwamp, nullptr);
    auto player = addPlayer(engine::Vec2(0, 0));
    // The inventory gets a slot for either kind of trap before any trap is offered back.
    controls->addItemsToInventoryWithArray({{EquipmentIdTrap, 0}, {EquipmentIdTeslaTrap, 0}});
    auto caught = teamActorAt<Zombie>(engine::Vec2(500, 0), 2);
    // A normal trap is offered up to and including 120 px, from an age of 60, when it is empty and
    // on the side the player faces. The tesla trap reaches 180 px and ignores the facing: at -180
    // it is offered to a player looking right.
    struct Case {
        EquipmentIds trap;
        float x, age;
        bool holds, facingRight, offered;
    } cases[] = {
        {EquipmentIdTrap, 120, 60, false, true, true},
        {EquipmentIdTrap, 121, 60, false, true, false},        // out of reach
        {EquipmentIdTrap, 100, 59.9f, false, true, false},     // too young
        {EquipmentIdTrap, 100, 60, true, true, false},         // holds a catch
        {EquipmentIdTrap, -100, 60, false, true, false},       // behind
        {EquipmentIdTrap, -100, 60, false, false, true},       // ahead of a player facing left
        {EquipmentIdTrap, 0, 60, false, true, true},           // at his own x: ahead facing right ...
        {EquipmentIdTrap, 0, 60, false, false, false},         // ... behind facing left
        {EquipmentIdTeslaTrap, -180, 60, false, true, true},   // the tesla trap: wider and either side
        {EquipmentIdTeslaTrap, 181, 60, false, true, false},
    };
    const engine::Rect patrol(-1000, 0, 2000, 1000);
    for (const auto& c : cases) {
        std::shared_ptr<Trap> trap;
        if (c.trap == EquipmentIdTeslaTrap) {
            trap = TrapFlyingNormal::createWithWorld(&world, engine::Vec2(c.x, 0), true, patrol, false, 0);
        } else {
            trap = TrapNormal::createWithWorld(&world, engine::Vec2(c.x, 0), true, false, 0);
        }
        ASSERT_TRUE(trap);
        trap->setPosition(c.x, 0);
        trap->_age = c.age;
        if (c.holds) trap->_caughtActors = {caught};
        // Both lists are replaced and not added to, so the trap of the case before cannot answer
        // for this one.
        hunt->_pickableItems = {trap};
        hunt->_traps = {trap};
        player->_facingRight = c.facingRight;
        // Takes back the offer of the case before. Otherwise a case that expects no offer could
        // still find the old trap id and the old sign.
        controls->movedAwayFromPickableTraps();
        hunt->_pickUpCheckTimer = 0;
        hunt->baseUpdate(0);
        EXPECT_EQ(controls->_pickableTrapId == c.trap, c.offered) << "trap " << c.trap << " at x " << c.x;
        EXPECT_EQ(controls->_pickUpSignShown, c.offered);
    }
    // A tap on the offered sign takes it back.
    auto near = TrapNormal::createWithWorld(&world, engine::Vec2(50, 0), true, false, 0);
    ASSERT_TRUE(near);
    near->setPosition(50, 0);
    near->_age = 60;
    hunt->_pickableItems = {near};
    hunt->_traps = {near};
    player->_facingRight = true;
    // The flag stands in for the tap. The next check has to act on it: the trap loses its body and
    // leaves both lists.
    controls->_trapPickUpRequested = true;
    hunt->_pickUpCheckTimer = 0;
    hunt->baseUpdate(0);
    EXPECT_FALSE(near->_body);
    EXPECT_TRUE(hunt->_traps.empty());
    EXPECT_TRUE(hunt->_pickableItems.empty());
}

TEST_F(CatchLevelTick, EscapesCountAndRemovingAZombieLeavesTheCounts) {
    buildShaped(WorldThemeSwamp, nullptr);
    addPlayer(engine::Vec2(0, 0));
    hunt->_totalZombieCount = 3;
    hunt->_zombiesInLevelCount = 3;
    auto zombie = zombieAt(engine::Vec2(100, 0));
    // Takes the zombie's info and does all the counting: of three zombies 2 are left in the level,
    // the bar's maximum is 2, and its amount stays 0 because nobody was caught.
    hunt->zombieEscaped(zombie->_zombieInfo);
    EXPECT_EQ(hunt->_escapedZombieCount, 1);
    EXPECT_EQ(hunt->_zombiesInLevelCount, 2);
    EXPECT_EQ(controls->_escapedZombieCount, 1);
    EXPECT_EQ(controls->_zombieProgressBar->currentAmount(), 0);
    EXPECT_EQ(controls->_zombieProgressBar->maxAmount(), 2);
    // Removal only detaches the zombie. If it counted as well, one escaping zombie would lower the
    // number in the level twice, to 1.
    hunt->removeActor(zombie);
    EXPECT_TRUE(hunt->_zombies.empty());
    EXPECT_TRUE(zombie->_escapePlaces.empty()) << "the zombie lets go of the level's lists";
    EXPECT_EQ(hunt->_zombiesInLevelCount, 2);
    EXPECT_EQ(hunt->_escapedZombieCount, 1);
    auto player = hunt->getMainCharacter();
    auto hunter = zombieAt(engine::Vec2(200, 0));
    // The enemy is set by hand, so that removing the player has a reference to clear in a zombie
    // that stays behind.
    hunter->_nearestEnemy = player;
    hunt->removeActor(player);
    EXPECT_FALSE(hunt->getMainCharacter());
    EXPECT_FALSE(hunter->getNearestEnemyActor()) << "nobody hunts a player who is gone";
}

TEST_F(CatchLevelTick, EatenBaitsLeaveTheLevelOnceEachDuringOneWalk) {
    buildShaped(WorldThemeSwamp, nullptr);
    addPlayer(engine::Vec2(0, 0));
    controls->addItemToInventory(EquipmentIdBait, 10);
    auto slot = controls->inventoryItemWithId(EquipmentIdBait);
    ASSERT_TRUE(slot);
    // Three uses are booked for the three baits below. The two eaten ones give theirs back, so 3 -
    // 2 = 1 stays used.
    for (int i = 0; i < 3; ++i) slot->itemUsed();
    std::vector<std::shared_ptr<Bait>> baits;
    for (int i = 0; i < 3; ++i) {
        baits.push_back(Bait::create());
        baits.back()->_baitEquipmentId = EquipmentIdBait;
        // A bait stands in two lists at once, and an eaten one must leave both.
        hunt->_baits.push_back(baits.back());
        hunt->_pickableItems.push_back(baits.back());
    }
    // The two eaten baits are neighbours on purpose: a walk that removes the first and then steps
    // on would skip the second.
    baits[0]->_usedUp = baits[1]->_usedUp = true;
    // Several updates show that a use is given back once for each bait and not again on every
    // frame.
    for (int i = 0; i < 3; ++i) hunt->baseUpdate(0);
    ASSERT_EQ(hunt->_baits.size(), 1u);
    EXPECT_EQ(hunt->_baits[0], baits[2]);
    EXPECT_EQ(hunt->_pickableItems.size(), 1u);
    EXPECT_TRUE(baits[0]->_isFinished && baits[1]->_isFinished);
    EXPECT_EQ(slot->usedCount(), 1) << "each eaten bait gives its use back once";
}

TEST_F(CatchLevelTick, HangingZombiesRiseUnlessAShipAreaPushesThemAside) {
    buildShaped(WorldThemeSwamp, nullptr);
    addPlayer(engine::Vec2(0, 0));
    const auto hanging = [&](const engine::Vec2& at) {
        auto zombie = zombieAt(at);
        // A zombie counts as hanging here when it is harpooned and its harpoon carries a balloon.
        // The loose zombie below has neither.
        zombie->_isHarpooned = true;
        zombie->_harpoon = makeNode<Bullet>();
        zombie->_harpoon->_carriedBalloon = Balloon::create();
        return zombie;
    };
    // The area spans x 500 to 900; one zombie nearer its first end, one outside it, one not hanging.
    hunt->addAreaForShipToAvoid(engine::Vec2(500, 300), engine::Vec2(900, 300), true);
    // 600 is 100 px from the area's end at 500 and 300 px from the one at 900, so the push goes
    // left. -600 is outside, and that zombie gets the lift.
    auto pushed = hanging(engine::Vec2(600, 50)), lifted = hanging(engine::Vec2(-600, 50));
    auto loose = zombieAt(engine::Vec2(-300, 50));
    hunt->levelTick(0);
    // The tick only applies forces. They become velocities, together with gravity, in this physics
    // step, and without it there would be nothing to compare.
    world.Step(1.0f / 60, 12, 6);
    EXPECT_LT(pushed->_body->GetLinearVelocity().x, 0) << "toward the area's nearer end";
    EXPECT_LT(pushed->_body->GetLinearVelocity().y, 0) << "no lift inside the area";
    // The loose zombie starts at the same height and feels gravity alone, so the difference is the
    // work of the balloon.
    EXPECT_GT(lifted->_body->GetLinearVelocity().y, loose->_body->GetLinearVelocity().y);
    EXPECT_GT(lifted->_body->GetLinearVelocity().y, 0) << "the balloon outpulls gravity";
}

TEST_F(CatchLevelTick, ContainersNearABaitAreAlarmedOnTheCheckingTicks) {
    buildShaped(WorldThemeSwamp, nullptr);
    // The player is kept more than 2000 px from the containers, so that the bait is the reason for
    // the alarm.
    addPlayer(engine::Vec2(-1500, 0));
    auto full = hunt->addBreakableSpawnObjectWithId(SpawnPositionTypes(5707), engine::Vec2(800, 0), false, 0);
    auto empty = hunt->addBreakableSpawnObjectWithId(SpawnPositionTypes(5707), engine::Vec2(900, 0), false, 0);
    ASSERT_TRUE(full && empty);
    full->addZombieInsideWithZombieInfo(zombie());
    auto bait = Bait::create();
    // The bait lies 200 px from the full container and only 100 px from the empty one, so distance
    // cannot be why the empty one stays quiet.
    bait->setPosition(1000, 0);
    hunt->_baits.push_back(bait);
    hunt->levelTick(0);
    EXPECT_FALSE(full->_breakRequested) << "the first tick only counts the timer down";
    hunt->levelTick(0);
    EXPECT_TRUE(full->_breakRequested);
    EXPECT_EQ(full->_breakReason, BreakableSpawnObject::BreakReasonBait);
    EXPECT_FALSE(empty->_breakRequested) << "nothing inside to release";
    // The check sets the timer back to 5, so the following ticks count down again before another
    // check is made.
    EXPECT_FLOAT_EQ(hunt->_visibilityCheckTimer, 5);
}

TEST_F(CatchLevelTick, ContainerChecksKeepTheirSpacingAtTheRealFrameRatio) {
    // At 60 frames a second the ratio is a hair above 1 (the shortest frame is 0.016667 s): the 5 must still be
    // counted down through 0 before the next check.
    const struct {
        float frameTime;
        // At a ratio of 1 five ticks bring the 5 to about 0, a sixth takes it below and the
        // seventh checks. At a ratio of 2 it goes 5, 3, 1, -1 and the fourth tick checks. Were the
        // tiny overshoot after five ticks taken as below 0, the first spacing would be 6.
        int spacing;
    } cases[] = {{1.0f / 60, 7}, {1.0f / 30, 4}};
    for (const auto& c : cases) {
        buildShaped(WorldThemeSwamp, nullptr);
        addPlayer(engine::Vec2(-1500, 0));
        // Switched on before the update, so that the frame time given there is the one the ratio
        // is made from.
        DebugVariables::sharedVariables()->useRawFrameTime = true;
        FPSManager::sharedManager()->update(c.frameTime);
        auto full = hunt->addBreakableSpawnObjectWithId(SpawnPositionTypes(5707), engine::Vec2(800, 0), false, 0);
        ASSERT_TRUE(full);
        full->addZombieInsideWithZombieInfo(zombie());
        auto bait = Bait::create();
        bait->setPosition(1000, 0);
        hunt->_baits.push_back(bait);
        std::vector<int> checks;
        for (int tick = 1; tick <= 2 + 2 * c.spacing; ++tick) {
            // The request stays set once made, so it is cleared before each tick to show which
            // ticks made a new one.
            full->_breakRequested = false;
            hunt->levelTick(0);
            if (full->_breakRequested) checks.push_back(tick);
        }
        // For a spacing of 7 the checks fall on ticks 2, 9 and 16, for 4 on ticks 2, 6 and 10. The
        // loop ends exactly on the third check.
        EXPECT_EQ(checks, (std::vector<int>{2, 2 + c.spacing, 2 + 2 * c.spacing})) << c.frameTime;
        nextCase();
    }
}

TEST_F(CatchLevelTick, WithoutAPlayerOrControlsEveryFrameStepIsSkippedSafely) {
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) {
        info.spawnPositions = {SpawnPositionInfo::createWithPosition(engine::Vec2(-600, 0), SpawnPositionHoleTwo, 0,
                                                                     -1)};
    });
    auto zombie = zombieAt(engine::Vec2(100, 0));
    // Leaves the fly-in running although there is no player to carry or to throw out of the ship.
    hunt->_shipIntroRunning = true;
    // Twenty frame numbers in a row take in the checks made on every fifth and every tenth frame,
    // so each of them meets the missing player at least twice.
    for (int n = 1; n <= 20; ++n) {
        frameNumber(n);
        hunt->update(1.0f / 60);
    }
    // The catch must still be counted when there is no player in the level.
    hunt->zombieCaught(zombie);
    EXPECT_EQ(hunt->_caughtZombieCount, 1);
    auto player = addPlayer(engine::Vec2(0, 0));
    // The second round has a player but no controls, so steps that get past the check for a player
    // now meet the empty controls.
    player->associateControls(nullptr);
    for (int n = 1; n <= 20; ++n) {
        frameNumber(n);
        hunt->update(1.0f / 60);
    }
    hunt->spawnInititalEnemies();
    EXPECT_EQ(hunt->_zombies.size(), 1u);
}
