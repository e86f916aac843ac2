/*
 * Exercises how used equipment becomes baits and traps in a level, and how these leave it again.
 * An actor's use and a direct spawn both end in the level's lists: a bait or trap is in the list
 * of its kind and also among the pickable items, so the tests look at both. Traps are then
 * triggered, broken or updated by baseUpdate, where holding a catch changes the outcome. The tests
 * keep shared pointers, so an item can still be inspected after the level has dropped it.
 */
#include "HuntRulesFixture.h"

#include "actors/Bait.h"
#include "weapons/Trap.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

class CatchLevelEquipment : public HuntRulesTest {
protected:
    // Returns the last entry of the trap list, which is the new one because spawning appends.
    std::shared_ptr<Trap> placedTrap(float x) {
        hunt->spawnEquipmentToGameWidthId(EquipmentIdTrap, engine::Vec2(x, 20), true, -1, -1);
        return hunt->_traps.back();
    }
    bool listed(const std::shared_ptr<engine::Node>& node) const {
        return std::find(hunt->_pickableItems.begin(), hunt->_pickableItems.end(), node) != hunt->_pickableItems.end();
    }
};

TEST_F(CatchLevelEquipment, ABaitIsThrownFromTheHandAtItsPowersSpeed) {
    hunt->actorUsedEquipment(player, EquipmentIdBait, kPi / 4, 0.5f);
    ASSERT_EQ(hunt->_baits.size(), 1u);
    auto bait = hunt->_baits[0];
    EXPECT_EQ(bait->position(), engine::Vec2(10, 50));
    EXPECT_EQ(bait->parent(), middle->_batchNode.get());
    EXPECT_EQ(bait->z(), 8);
    EXPECT_TRUE(listed(bait));
    ASSERT_TRUE(bait->_body);
    // 500 x 0.5 + 300 = 550 px/s along the diagonal.
    EXPECT_NEAR(bait->_body->GetLinearVelocity().x * 32, 550 / std::sqrt(2.0f), 0.01f);
    // The body's speed is in world units of 32 px, so it is scaled before comparing. 550 / sqrt(2)
    // is about 388.9 px/s on each axis.
    EXPECT_NEAR(bait->_body->GetLinearVelocity().y * 32, 550 / std::sqrt(2.0f), 0.01f);
    EXPECT_EQ(soundsPlayed("brain_throw.aifc"), 1);
    EXPECT_EQ(hunt->_baitCounter, 1);

    player->_facingRight = false;
    // Without an angle or power the bait is dropped, and both its side and its direction come from
    // the actor's facing.
    hunt->actorUsedEquipment(player, EquipmentIdBait);
    auto dropped = hunt->_baits.back();
    EXPECT_EQ(dropped->position(), engine::Vec2(-10, 50));
    EXPECT_FALSE(dropped->_thrownToRight) << "dropped the way the actor faces";
}

// A given angle overrides the facing flag, which is set to the opposite in both calls. Exactly a
// quarter turn still counts as right; 0.001 more is left.
TEST_F(CatchLevelEquipment, AThrowUpToAQuarterTurnGoesRight) {
    hunt->spawnEquipmentToGameWidthId(EquipmentIdBait, engine::Vec2(0, 50), false, kPi / 2, 0);
    EXPECT_TRUE(hunt->_baits.back()->_thrownToRight);
    hunt->spawnEquipmentToGameWidthId(EquipmentIdBait, engine::Vec2(0, 50), true, kPi / 2 + 0.001f, 0);
    EXPECT_FALSE(hunt->_baits.back()->_thrownToRight);
}

TEST_F(CatchLevelEquipment, AFourthBaitMakesTheOldestExpireAndZombiesLookForBaits) {
    auto zombie = zombieAt(300);
    zombie->_facingRight = false;
    // All three lie at the same point, 200 px ahead of the zombie, so distance cannot decide
    // between them and list order must.
    for (int i = 0; i < 3; ++i) hunt->spawnEquipmentToGameWidthId(EquipmentIdBait, engine::Vec2(100, 20), true, -1, -1);
    auto oldest = hunt->_baits[0];
    EXPECT_LE(oldest->_decayFrames, oldest->_decayLimit);
    EXPECT_EQ(zombie->_baitOnGround, oldest) << "the nearest it sees, the earliest of equals";
    hunt->spawnEquipmentToGameWidthId(EquipmentIdBait, engine::Vec2(100, 20), true, -1, -1);
    // The oldest bait is not taken out at once: its age is pushed past the limit, and it still
    // holds place 0 in the list, so the check below reads the second bait at index 1.
    EXPECT_GT(oldest->_decayFrames, oldest->_decayLimit);
    EXPECT_LE(hunt->_baits[1]->_decayFrames, hunt->_baits[1]->_decayLimit);
    EXPECT_EQ(hunt->_baits.back()->_baitEquipmentId, EquipmentIdBait);
    EXPECT_TRUE(hunt->_baits.back()->_decaysWhileLying);

    // The level number is read when a bait is spawned, so changing it here affects the next bait.
    hunt->_levelInfo->levelNumber = 187;
    hunt->spawnEquipmentToGameWidthId(EquipmentIdBait, engine::Vec2(100, 20), true, -1, -1);
    EXPECT_FALSE(hunt->_baits.back()->_decaysWhileLying) << "that level's baits never age away";
}

// The patrol stays 50 px inside the side borders at -2000 and 2000. It starts 160 px above the
// bottom and ends at 500, which is 100 px under the top.
TEST_F(CatchLevelEquipment, TheTeslaTrapPatrolsInsideTheLevelsMargins) {
    hunt->_levelInfo->bottomBorder = 0;
    hunt->_levelInfo->topBorder = 600;
    hunt->actorUsedEquipment(player, EquipmentIdTeslaTrap, 0, 1);
    ASSERT_EQ(hunt->_traps.size(), 1u);
    auto trap = std::static_pointer_cast<TrapFlyingNormal>(hunt->_traps[0]);
    EXPECT_FLOAT_EQ(trap->_patrolLeft, -1950);
    EXPECT_FLOAT_EQ(trap->_patrolRight, 1950);
    EXPECT_FLOAT_EQ(trap->_patrolBottom, 160);
    EXPECT_FLOAT_EQ(trap->_patrolTop, 500) << "340 px high";
    EXPECT_EQ(soundsPlayed("trap_throw.aifc"), 1);
}

TEST_F(CatchLevelEquipment, OtherEquipmentPlacesNothing) {
    hunt->actorUsedEquipment(player, EquipmentIdNetGun, 0, 1);
    hunt->spawnEquipmentToGameWidthId(EquipmentIdNetGun, engine::Vec2(0, 50), true, 0, 1);
    EXPECT_TRUE(hunt->_pickableItems.empty());
    EXPECT_EQ(soundsPlayed("trap_throw.aifc") + soundsPlayed("brain_throw.aifc"), 0);
}

// What a trigger does depends on three flags: an armed trap without a catch is disarmed and stays,
// a holding one leaves both lists, and an unarmed or struck one is left as it is.
TEST_F(CatchLevelEquipment, AnEmptyHandedTriggerLeavesTheTrapACatchTakesItAway) {
    auto empty = placedTrap(100), full = placedTrap(300), unarmed = placedTrap(500);
    empty->_armed = full->_armed = true;
    hunt->trapTriggered(empty.get());
    EXPECT_FALSE(empty->_armed) << "sprung";
    EXPECT_TRUE(listed(empty));
    EXPECT_EQ(hunt->_traps.size(), 3u);

    full->_holding = true;
    hunt->trapTriggered(full.get());
    EXPECT_FALSE(listed(full));
    EXPECT_EQ(hunt->_traps, (std::vector<std::shared_ptr<Trap>>{empty, unarmed}));

    hunt->trapTriggered(unarmed.get());
    EXPECT_TRUE(listed(unarmed));
    unarmed->_armed = true;
    unarmed->_struckByZombie = true;
    hunt->trapTriggered(unarmed.get());
    EXPECT_TRUE(unarmed->_armed) << "a struck trap does not fire";
}

// The return value tells whether the trap was really broken. Breaking takes it out of both lists,
// drops its body and detaches it from its parent, so a second call finds nothing and returns
// false.
TEST_F(CatchLevelEquipment, BreakingATrapRefusesWhileItHoldsZombies) {
    auto holding = placedTrap(100), loose = placedTrap(300);
    holding->_holding = true;
    EXPECT_FALSE(hunt->breakTrap(holding.get()));
    EXPECT_TRUE(listed(holding));
    EXPECT_TRUE(hunt->breakTrap(loose.get()));
    EXPECT_FALSE(listed(loose));
    EXPECT_EQ(hunt->_traps, std::vector<std::shared_ptr<Trap>>{holding});
    EXPECT_FALSE(loose->_body);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_FALSE(hunt->breakTrap(loose.get())) << "no longer in the list";
}

// The frozen zombie is 50 px away in x, the walled one 150 and the free one 400, so choosing by
// distance alone would fail. The bottom is at -300, which puts a trap at -351 just past the 50 px
// allowance.
TEST_F(CatchLevelEquipment, EachFrameFallenTrapsBreakAndFlyingTrapsHuntTheNearestReachableZombie) {
    hunt->spawnEquipmentToGameWidthId(EquipmentIdTeslaTrap, engine::Vec2(0, 100), true, -1, -1);
    auto flying = std::static_pointer_cast<TrapFlyingNormal>(hunt->_traps.back());
    auto fallen = placedTrap(300);
    fallen->setPosition(300, -351);
    auto walled = zombieAt(150), far = zombieAt(-400), frozen = zombieAt(50);
    frozen->_isFrozen = true;
    far->_bodyHeight = 60;
    block(95, 105, 0, 300);
    hunt->baseUpdate(0);
    EXPECT_EQ(hunt->_traps, std::vector<std::shared_ptr<Trap>>{flying}) << "more than 50 px below the bottom";
    EXPECT_EQ(flying->_targetPoint, engine::Vec2(-400, 50)) << "the walled and the frozen one are passed over";

    walled->_isHarpooned = true;
    far->_isHarpooned = true;
    hunt->baseUpdate(0);
    // With all three zombies frozen or harpooned the target becomes a point far below the level,
    // instead of keeping the last zombie's position.
    EXPECT_EQ(flying->_targetPoint, engine::Vec2(0, -10000)) << "none to hunt";

    // A trap holding its catch is not broken when it falls, and keeps its target.
    far->_isHarpooned = false;
    flying->_holding = true;
    flying->setPosition(0, -351);
    // An arbitrary point that the search would not produce, so finding it unchanged shows that the
    // target was left alone.
    flying->_targetPoint = engine::Vec2(7, 7);
    hunt->baseUpdate(0);
    EXPECT_EQ(hunt->_traps, std::vector<std::shared_ptr<Trap>>{flying});
    EXPECT_EQ(flying->_targetPoint, engine::Vec2(7, 7));
}

TEST_F(CatchLevelEquipment, AFlyingTrapMovesUnlessGroundStandsBetween) {
    auto trap = Trap::create();
    trap->setPosition(0, 100);
    block(95, 105, 0, 300);
    EXPECT_FALSE(hunt->canTrapMoveToTarget(trap, engine::Vec2(200, 100))) << "a wall halfway";
    // The wall's face at 95 is met after 95 / 95.5, about 99.5 % of the way, so a target just
    // inside the ground's edge can still be reached.
    EXPECT_TRUE(hunt->canTrapMoveToTarget(trap, engine::Vec2(95.5f, 100))) << "ground only in the last 1 %";
    EXPECT_TRUE(hunt->canTrapMoveToTarget(trap, engine::Vec2(-200, 100)));
}

} // namespace
