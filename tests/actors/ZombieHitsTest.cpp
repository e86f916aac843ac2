/*
 * Puts a zombie through hits, catches, armour loss, rising, sinking, stuns and removal, and checks
 * the flags, sprites, bodies and challenge scores that result. A typical case sets the zombie's
 * members by hand, calls one hook and reads the state, with frames stepped only where the effect
 * comes from an update. Cases about challenges start the challenge before they make the zombie,
 * because the zombie takes its equipment and icon from the running one. The saved misc record and
 * the game state are shared objects, so a case sets the values in them that it relies on.
 */
#include "tests/actors/ZombieFixture.h"

#include "actors/Bait.h"
#include "actors/ZombieHead.h"
#include "app/DataNode.h"
#include "app/GameState.h"
#include "engine/nodes/FrameCache.h"
#include "hud/ChallengeIndicator.h"
#include "hud/HealthBar.h"
#include "levels/LevelHazard.h"
#include "levels/SpawnPoint.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "weapons/Trap.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBalloon.h"

class ZombieHits : public ZombieTest {
protected:
    // The id goes into the record before the zombie is made from it, so whatever depends on the id
    // is in place when this returns, such as the hint crosshair of 115.
    std::shared_ptr<Zombie> withId(int zombieId, float x = 0) {
        auto info = record();
        info->setZombieId(ZombieIds(zombieId));
        return zombie(x, info);
    }
    static std::shared_ptr<engine::Sprite> sprite() { return GNUtils::createSprite("empty.png"); }
    // Gives the zombie an icon without needing a running challenge. It replaces any icon the
    // zombie already has, so take a copy of the pointer afterwards if the icon is to be checked
    // once the zombie lets go of it.
    static void giveIndicator(Zombie& z) { z._challengeIndicator = ChallengeIndicator::createWithType(true); }
};

// Two equal hits with different results: the first only ends the ball mode, and the second, with
// the mode off, starts the countdown.
TEST_F(ZombieHits, BallModeSwallowsTheHit) {
    auto z = withId(128);
    z->_armorHitPoints = 3;
    z->_inBallMode = true;
    z->weaponHitAtPosition(engine::Vec2(0, 20), nullptr, 1);
    EXPECT_FALSE(z->_inBallMode);
    // A negative countdown means it is not running, so the first hit must leave it below zero.
    EXPECT_LT(z->_ballModeCountdown, 0) << "ending the ball is all a hit does";
    z->weaponHitAtPosition(engine::Vec2(0, 20), nullptr, 1);
    EXPECT_FLOAT_EQ(z->_ballModeCountdown, 0.75f);
}

TEST_F(ZombieHits, ArmourDamageShakesAndEmptiesTheBar) {
    auto armoured = record();
    armoured->updateArmor(ArmorTypeWoodSwamp);
    auto z = zombie(0, armoured);
    auto bar = HealthBar::create();
    layer->addChild(bar.get());
    z->linkHealthBar(bar);
    // A value the call would not produce by itself: it survives while armour is left and drops to
    // 0 when the armour is gone, which makes the zombie choose its arm target anew.
    z->_armRetargetTimer = 30;
    // The points are set by hand because armorDamageDone does not subtract its argument. It reads
    // what is left: with 2 points and a damage of 2 the bar shows 2, not 0.
    z->_armorHitPoints = 2;
    z->armorDamageDone(2);
    EXPECT_EQ(z->_armorShakeFrames, 10);
    EXPECT_EQ(bar->_currentHealth, 2);
    EXPECT_FLOAT_EQ(z->_armRetargetTimer, 30);
    // No points left is what removes the bar and makes the zombie drop its pointer to it, while
    // the test's own pointer keeps the bar readable.
    z->_armorHitPoints = 0;
    z->armorDamageDone(1);
    EXPECT_TRUE(bar->_barRemoved);
    EXPECT_FALSE(z->_healthBar);
    EXPECT_FLOAT_EQ(z->_armRetargetTimer, 0);
}

TEST_F(ZombieHits, SuitComesOffBeforeTheArmourBreaks) {
    auto z = withId(125);
    // Both drawings must be known to the frame cache before armorBroken puts them on the torso and
    // the upper arm.
    engine::FrameCache::shared().registerFrame("zombie_25_torso.png", engine::Size(10, 10));
    engine::FrameCache::shared().registerFrame("zombie_25_shoulder_right.png", engine::Size(10, 10));
    z->_torsoSprite = sprite();
    z->_upperArmSprite1 = sprite();
    z->_upperArmSprite1->setPosition(3, 20);
    // Hidden first, so that the visible head afterwards can only come from the call.
    z->_head->setVisible(false);
    z->armorBroken();
    EXPECT_TRUE(z->_head->isVisible());
    EXPECT_FLOAT_EQ(z->_torsoSprite->anchorPoint().y, 0.2327586f);
    EXPECT_EQ(z->_torsoSprite->frameName(), "zombie_25_torso.png");
    EXPECT_EQ(z->_upperArmSprite1->frameName(), "zombie_25_shoulder_right.png");
    // The arm was placed at a height of 20, so the new shoulder drawing sits 4 lower.
    EXPECT_FLOAT_EQ(z->_upperArmSprite1->position().y, 16);
}

// Every row makes a fresh zombie, and its function sets just what the hook reads before calling
// it. The same two catch hooks serve several kinds, so the running challenge and the zombie's own
// fields decide what scores.
TEST_F(ZombieHits, ChallengeHooksScoreTheirKind) {
    struct Case {
        int type;
        int subType;
        std::function<void(Zombie&)> act;
    };
    const Case cases[] = {
        {ChallengeTypeHeadshots, 0, [](Zombie& z) { z.wasHitToHead(); }},
        {ChallengeTypeNailToGround, 0, [](Zombie& z) { z.wasStuckOnGroundWithHarpoon(); }},
        {ChallengeTypeCertainEquipment, ChallengeSubTypeNetGun,
         [](Zombie& z) {
             // Here the equipment is known only from what immobilises the zombie; the catch record
             // is left unset, unlike in the net and trap case further down.
             z._immobilizingEquipment = EquipmentIdNetGun;
             z.catchOnNetOrTrap();
         }},
        {ChallengeTypeCertainEquipment, ChallengeSubTypeTeslaTrap,
         [](Zombie& z) {
             z._immobilizingEquipment = EquipmentIdTeslaTrap;
             z.actorHarpooned();
         }},
        {ChallengeTypeCertainEquipment, ChallengeSubTypeZombieTrap,
         [](Zombie& z) {
             z._immobilizingEquipment = EquipmentIdTrap;
             z.catchOnNetOrTrap();
         }},
        {ChallengeTypeBigZombies, 0,
         [](Zombie& z) {
             // The size flag lives in the zombie's record and is read at the moment of the catch,
             // so setting it after the zombie was made is early enough.
             z._zombieInfo->isBigZombie = true;
             z.actorHarpooned();
         }},
        {ChallengeTypeSmallZombies, 0,
         [](Zombie& z) {
             z._zombieInfo->isSmallZombie = true;
             z.catchOnNetOrTrap();
         }},
    };
    for (const Case& c : cases) {
        // Has to come before the zombie, which looks at the running challenge while it is being
        // made.
        auto challenge = runChallenge(c.type, c.subType);
        auto z = zombie(0);
        c.act(*z);
        // Exactly one point, so a hook that scored twice for one event would fail as well.
        EXPECT_EQ(challenge->currentScore, 1) << c.type << "/" << c.subType;
    }
    // A harpoon is no certain equipment: nothing scores.
    auto challenge = runChallenge(ChallengeTypeCertainEquipment, ChallengeSubTypeNetGun);
    auto z = zombie(0);
    z->_immobilizingEquipment = EquipmentIdDefaultHarpoon;
    z->catchOnNetOrTrap();
    EXPECT_EQ(challenge->currentScore, 0);
}

// Nets and traps record what caught the zombie (`caughtByEquipment`) and immobilise it with nothing else: their
// catch scores the certain-equipment challenge and sends its icon to the HUD by that record.
TEST_F(ZombieHits, NetAndTrapCatchesScoreTheirEquipmentChallenge) {
    struct Case {
        int equipment;
        int subType;
    };
    for (const Case c : {Case{EquipmentIdNetGun, ChallengeSubTypeNetGun}, Case{EquipmentIdTrap, ChallengeSubTypeZombieTrap}}) {
        auto challenge = runChallenge(ChallengeTypeCertainEquipment, c.subType);
        auto z = zombie(0);
        ASSERT_EQ(z->_challengeEquipmentId, c.equipment) << "the running challenge names the equipment";
        ASSERT_TRUE(z->_challengeIndicator);
        // The HUD may hold icons from the previous round of the loop, so the growth is compared
        // and not the total.
        const std::size_t icons = front->hudChallengeIndicators().size();
        z->caughtByEquipment = c.equipment;
        // Set by hand, with the immobilising equipment left alone, so the catch record is the only
        // thing that names the net or the trap.
        z->_isImmobilized = true;
        z->catchOnNetOrTrap();
        EXPECT_EQ(challenge->currentScore, 1) << c.equipment;
        EXPECT_EQ(front->hudChallengeIndicators().size(), icons + 1) << c.equipment;
        // The icon now belongs to the HUD, and the zombie must not keep a second hold on it.
        EXPECT_FALSE(z->_challengeIndicator);
    }
}

// The shots are counted in the saved misc record: from the third one the zombie shows the hint over its weak spot.
TEST_F(ZombieHits, PermanentArmourCountsShotsUntilAHeadShot) {
    auto misc = GameData::sharedData()->getMiscData();
    // The counter is part of a shared record and may carry a value from elsewhere, so it starts
    // from a known zero.
    misc->armorShotCount = 0;
    auto z = withId(115);
    ASSERT_TRUE(z->_hintCrosshair);
    z->wasShotOnPermanentArmorWithWeapon(nullptr);
    z->wasShotOnPermanentArmorWithWeapon(nullptr);
    EXPECT_EQ(misc->armorShotCount, 2);
    // The count changes inside the call, but the hint is read after a couple of updates, so that
    // two shots are shown not to bring it up even then.
    frames(2);
    EXPECT_FALSE(z->_showsHintCrosshair);
    z->wasShotOnPermanentArmorWithWeapon(nullptr);
    EXPECT_EQ(misc->armorShotCount, 3);
    frames(2);
    EXPECT_TRUE(z->_showsHintCrosshair);
    EXPECT_TRUE(z->_hintCrosshair->isVisible());

    z->wasShotInHeadWithWeapon();
    // A head shot both resets the count and marks the tutorial as completed, so the hint has done
    // its work.
    EXPECT_EQ(misc->armorShotCount, 0);
    EXPECT_TRUE(GameData::sharedData()->isTutorialCompleted("ehcpyyms99"));
    auto other = withId(101, 200);
    other->wasShotOnPermanentArmorWithWeapon(nullptr);
    // With the tutorial completed, a shot at this second zombie, whose id is 101, leaves the
    // counter at 0.
    EXPECT_EQ(misc->armorShotCount, 0);
}

TEST_F(ZombieHits, HarpoonedZombieDropsItsThingsAndCries) {
    auto z = zombie(0);
    auto mount = testing_support::makeNode<LevelHazard>();
    z->addAnimalMount(mount);
    z->_carriedPropSprite = sprite();
    z->_umbrellaSprite = sprite();
    z->_awareMarkSprite1 = sprite();
    layer->addChild(z->_awareMarkSprite1.get());
    z->_canSurf = true;
    z->addPossibleSurfBoard();
    // The harpoon clears the zombie's own pointer, so a copy is needed to see that the board was
    // dropped.
    auto board = z->_surfboard;
    // The serial number in the event name limits the count to this zombie's noise.
    auto noise = listen("MADE_NOISE" + std::to_string(z->_serialNumber));
    z->actorHarpooned();
    // The link is cut from both sides: the mount forgets its rider and the zombie forgets its
    // mount.
    EXPECT_FALSE(mount->_zombieOnBack);
    EXPECT_FALSE(z->_animalMount);
    // The carried prop and the umbrella are only hidden and their pointers stay, while the aware
    // mark is let go altogether.
    EXPECT_FALSE(z->_carriedPropSprite->isVisible());
    EXPECT_FALSE(z->_umbrellaSprite->isVisible());
    EXPECT_FALSE(z->_awareMarkSprite1);
    EXPECT_TRUE(board->_isDropped);
    EXPECT_FALSE(z->_surfboard);
    EXPECT_TRUE(z->_handItemGone);
    EXPECT_EQ(noise->count, 1);
    EXPECT_TRUE(z->_readyToReel);
}

// Side 0 throws the zombie against its facing, sides 1 and 2 along it. The spin has the opposite
// sign to the horizontal speed, 10 for side 0 and 7 for side 1, and side 2 gives none. Facing
// right and hit on side 0, the zombie gets -10 and a spin of 10; facing left mirrors both.
TEST_F(ZombieHits, HarpoonKickFollowsHitSideAndFacing) {
    struct Case {
        int side;
        bool right;
        float vx, vy, spin;
    };
    const Case cases[] = {{0, true, -10, 2, 10}, {0, false, 10, 2, -10}, {1, true, 10, 2, -7},
                          {1, false, -10, 2, 7}, {2, true, 10, 2, 0},    {2, false, -10, 2, 0}};
    for (const Case& c : cases) {
        auto z = zombie(0);
        z->_facingRight = c.right;
        z->_harpoonHitSide = c.side;
        // Box2D gives a body with fixed rotation no response to angular impulses, so the lock is
        // lifted before the spin is measured.
        z->_body->SetFixedRotation(false);
        z->startHarpoonHitAnimation(0, false, 0);
        EXPECT_FLOAT_EQ(z->_body->GetLinearVelocity().x, c.vx) << c.side << c.right;
        EXPECT_FLOAT_EQ(z->_body->GetLinearVelocity().y, c.vy) << c.side << c.right;
        EXPECT_FLOAT_EQ(z->_body->GetAngularVelocity(), c.spin) << c.side << c.right;
        EXPECT_EQ(z->_head->_defaultFaceType, FaceTypes(9));
        // Removes the body before the next case puts a zombie in the same place, and clears the
        // pointer so that the zombie does not hold a destroyed body.
        world.DestroyBody(z->_body);
        z->_body = nullptr;
    }
}

// Sleep and frost each choose their own default face, 13 and 8, and a zombie with neither gets 9.
// The mount dies with the catch unless the zombie was asleep.
TEST_F(ZombieHits, NetFacesFollowSleepAndFrost) {
    struct Case {
        bool asleep;
        bool frozen;
        int defaultFace;
        bool mountKilled;
    };
    const Case cases[] = {{true, false, 13, false}, {false, true, 8, true}, {false, false, 9, true}};
    for (const Case& c : cases) {
        auto z = zombie(0);
        auto mount = testing_support::makeNode<LevelHazard>();
        z->addAnimalMount(mount);
        // Both states must be set before the catch, which reads them once to choose the face.
        z->_isSleeping = c.asleep;
        z->_wasFrozen = c.frozen;
        z->catchOnNetOrTrap();
        EXPECT_EQ(z->_head->_defaultFaceType, FaceTypes(c.defaultFace)) << c.asleep << c.frozen;
        EXPECT_EQ(mount->_killed, c.mountKilled);
        EXPECT_TRUE(z->_caughtOnNetOrTrap);
        // The limbs' IK is gone after a catch, so nothing steers the arms or the legs any more.
        EXPECT_FALSE(z->_armIK1 || z->_legIK1);
    }
}

// The body sets the grace after a rise by difficulty; rising puts it in force.
TEST_F(ZombieHits, RisingFromTheGroundGivesTheDifficultysHidingGrace) {
    struct Case {
        int difficulty;
        float grace;
    };
    for (const Case c : {Case{1, 20}, Case{3, 20}, Case{4, 14}, Case{5, 10}, Case{6, 10}}) {
        auto info = record();
        // Set in the record before the zombie is made, so the zombie has its level from the start.
        info->difficultyLevel = ZombieDifficyltyLevel(c.difficulty);
        auto z = zombie(0, info);
        EXPECT_FLOAT_EQ(z->_hideGraceSeconds, 0) << "no grace before a rise";
        z->spawnFromGroundAtSpawnPoint(SpawnPoint::createWithPosition(engine::Vec2(300, 0), GroundSpawnHole, false));
        EXPECT_FLOAT_EQ(z->_hideGraceSeconds, c.grace) << c.difficulty;
    }
}

// Box2D lets two fixtures touch only if each one's mask contains the other's category, shared
// group indices aside. While rising, both bodies are in category 0x0010, which neither of the
// masks restored afterwards contains, so a rising zombie and a risen one pass through each other.
TEST_F(ZombieHits, RisingFromTheGroundTouchesAlmostNothing) {
    auto z = zombie(0);
    auto hole = SpawnPoint::createWithPosition(engine::Vec2(300, 0), GroundSpawnHole, false);
    z->spawnFromGroundAtSpawnPoint(hole);
    EXPECT_EQ(z->_spawnPosition, engine::Vec2(300, 0));
    for (b2Body* b : {z->_body, z->_torsoBody}) {
        // Goes through every fixture, because Box2D filters each one separately and a single
        // fixture left with its old filter would still collide.
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            EXPECT_EQ(f->GetFilterData().categoryBits, 0x0010);
            EXPECT_EQ(f->GetFilterData().maskBits, 0x6040);
        }
    }
    z->actorRisenFromTheGround();
    // The torso and the lower body get different categories back. The torso's mask 0x6E47 lacks
    // the lower body's 0x0008, so the two kinds do not collide, although the lower body's mask
    // does contain 0x0004.
    EXPECT_EQ(z->_torsoBody->GetFixtureList()->GetFilterData().categoryBits, 0x0004);
    EXPECT_EQ(z->_torsoBody->GetFixtureList()->GetFilterData().maskBits, 0x6E47);
    EXPECT_EQ(z->_body->GetFixtureList()->GetFilterData().categoryBits, 0x0008);
    EXPECT_EQ(z->_body->GetFixtureList()->GetFilterData().maskBits, 0x2A45);
}

// The bait goes at a set depth of the sinking, and the zombie's record goes to the hole at the
// end.
TEST_F(ZombieHits, SinkingZombieTakesItsBaitAndLeavesItsRecordInTheHole) {
    auto z = zombie(0);
    auto hole = SpawnPoint::createWithPosition(engine::Vec2(0, 0), GroundSpawnHole, false);
    z->_spawnPoint = hole;
    auto bait = Bait::createWithWorld(&world, engine::Vec2(0, 5), true, EquipmentIdBait, 1, false, 0);
    z->_stolenBait = bait;
    // Starts just short of the limit. Each update of 0.02 s adds 0.018, so the ratio runs 0.5,
    // 0.518, 0.536, and only the second update passes 0.53.
    z->_groundRiseRatio = 0.5f;
    z->updateGroundHidePose(0.02f);
    EXPECT_FALSE(bait->_usedUp) << "0.518 is not yet past 0.53";
    z->updateGroundHidePose(0.02f);
    EXPECT_TRUE(bait->_usedUp);
    EXPECT_FALSE(z->_stolenBait);
    // Closed by hand, to show that the returning zombie opens the hole again.
    hole->_isEnabled = false;
    z->disappearedToSpawnPosition(hole);
    // The hole receives the same record object, not an equal copy.
    EXPECT_EQ(hole->_zombieInfo, z->_zombieInfo);
    EXPECT_TRUE(hole->_isEnabled);
}

// What holds the zombie is what caught it: a jaw trap after an earlier shock is no tesla catch, and a tesla trap's
// chain (which shocks like the gun) is one.
TEST_F(ZombieHits, PlutoniumZombieLeavingScoresOnlyWhenCaughtWithoutTesla) {
    struct Case {
        bool struck;
        int immobilizedBy;
        int caughtBy;
        int subType;
        int score;
    };
    // The fourth row has a tesla gun as the immobiliser but a trap as the catcher, and scores, so
    // the catch record wins when it is set. With no catch recorded, as in the first two rows, the
    // immobiliser decides: the net scores and the tesla gun does not.
    const Case cases[] = {
        {true, EquipmentIdNetGun, EquipmentIdNone, ChallengeSubTypeNetGun, 1},
        {true, EquipmentIdTeslaGun, EquipmentIdNone, ChallengeSubTypeTeslaGun, 0},
        {false, EquipmentIdNetGun, EquipmentIdNone, ChallengeSubTypeNetGun, 0},
        {true, EquipmentIdTeslaGun, EquipmentIdTrap, ChallengeSubTypeZombieTrap, 1},
        {true, EquipmentIdNone, EquipmentIdTeslaTrap, ChallengeSubTypeTeslaTrap, 0},
    };
    for (const Case& c : cases) {
        auto challenge = runChallenge(ChallengeTypeCertainEquipment, c.subType);
        auto z = zombie(0, record(42));
        ASSERT_TRUE(z->_isPlutoniumZombie);
        z->instantlyCaught = c.struck;
        z->_immobilizingEquipment = c.immobilizedBy;
        z->caughtByEquipment = c.caughtBy;
        giveIndicator(*z);
        // Kept here because the zombie has dropped its pointer by the time the icon is checked.
        auto icon = z->_challengeIndicator;
        z->removeActorInstantly();
        EXPECT_EQ(challenge->currentScore, c.score) << c.struck << " " << c.immobilizedBy << " " << c.caughtBy;
        EXPECT_FALSE(z->_challengeIndicator) << "removed or handed to the HUD";
        // A scoring zombie sends its icon to the HUD and another removes it, and either end is
        // accepted.
        EXPECT_TRUE(icon->isRemoved() || !front->hudChallengeIndicators().empty());
        EXPECT_TRUE(z->_hasDecayed);
    }
}

// The icon has three ways to leave the zombie: to the HUD, removed after a delay, or handed to a
// caller. Each one clears the zombie's pointer.
TEST_F(ZombieHits, ChallengeIconGoesToTheHudOrAway) {
    auto z = zombie(0);
    giveIndicator(*z);
    auto icon = z->_challengeIndicator;
    z->addPossibleChallengeAnimationToHud();
    EXPECT_FALSE(z->_challengeIndicator);
    ASSERT_EQ(front->hudChallengeIndicators().size(), 1u);
    EXPECT_EQ(front->hudChallengeIndicators().front(), icon);
    EXPECT_TRUE(icon->isActive());

    // Made ineffective: gone 0.1 s later, once.
    giveIndicator(*z);
    icon = z->_challengeIndicator;
    z->linkedEquipmentWasMadeIneffective(EquipmentIdNetGun);
    // The removal is delayed, so the icon must still be there right after the call; ten frames
    // then outlast the 0.1 s.
    EXPECT_FALSE(icon->isRemoved());
    frames(10);
    EXPECT_TRUE(icon->isRemoved());
    EXPECT_FALSE(z->_challengeIndicator);

    // The equipment icon is lit while that equipment is chosen.
    giveIndicator(*z);
    // No challenge is running here, so the flag and the equipment id are filled in by hand before
    // the icon can follow the selection.
    z->_showsEquipmentChallengeIcon = true;
    z->_challengeEquipmentId = EquipmentIdFreezerGun;
    GameState::sharedState()->selectedEquipment = EquipmentIdFreezerGun;
    z->updateChallengeIconForEquipment();
    EXPECT_TRUE(z->_challengeIndicator->isActive());
    GameState::sharedState()->selectedEquipment = EquipmentIdNetGun;
    z->updateChallengeIconForEquipment();
    EXPECT_FALSE(z->_challengeIndicator->isActive());
    auto given = z->giveChallengeIndicator();
    EXPECT_TRUE(given);
    EXPECT_FALSE(z->_challengeIndicator);
}

// The fish sprite is on the zombie only while the event is being sent. Whoever handles the event
// has to take it then, as it is gone when the call returns.
TEST_F(ZombieHits, BottomFishTakesTheZombieToItsLayer) {
    auto z = zombie(0);
    auto fish = sprite();
    std::shared_ptr<engine::Sprite> seen;
    auto handle = GNUtils::addCustomEventListenerCallWithEventCustom(
        "EVENT_SWITCH_CONTAINER" + std::to_string(z->_serialNumber), [&seen](engine::CustomEvent* event) {
            // The cast down to Zombie holds because the event name carries this zombie's serial
            // number.
            auto* data = static_cast<Actor::ActorData*>(event->userData());
            seen = static_cast<Zombie*>(data->actor.get())->_bottomFishSprite;
        });
    z->animateEatingByBottomFish(engine::Vec2(40, -30), fish);
    EXPECT_EQ(seen, fish);
    EXPECT_FALSE(z->_bottomFishSprite);
    EXPECT_TRUE(z->_beingEatenByBottomFish);
    EXPECT_EQ(z->_bottomFishPosition, engine::Vec2(40, -30));
    // No frame passes in between, so the start of the pull is where the zombie stands now.
    EXPECT_EQ(z->_bottomFishStartPosition, z->position());
}

// The end of the game must let go of everything that points into the level, and of pending timers,
// which would otherwise still fire on a finished game.
TEST_F(ZombieHits, GameEndForgetsTheLevelAndItsTimers) {
    auto z = zombie(0);
    z->_trapsInLevel = {Trap::create()};
    z->_escapePlaces = {ZombieEscapePlaceInfo::createWithType(1, engine::Vec2(0, 0))};
    giveIndicator(*z);
    // A copy of the pointer, so that the removal can be checked whatever the zombie does with its
    // own.
    auto icon = z->_challengeIndicator;
    z->after("later", 1, [](float) {});
    z->gameEnded();
    EXPECT_TRUE(z->_trapsInLevel.empty() && z->_escapePlaces.empty());
    EXPECT_FALSE(z->hasTimer("later"));
    EXPECT_TRUE(icon->isRemoved());
}

TEST_F(ZombieHits, StunnedZombieStandsUntilTheStunEnds) {
    auto z = zombie(0);
    // A wander target well to the right gives the zombie a reason to walk, without which standing
    // still would prove nothing about the stun.
    z->_movingTarget = engine::Vec2(400, 0);
    z->_movingTargetType = Zombie::MovingTargetWander;
    z->stunActor(StunReasonExplosion);
    ASSERT_TRUE(z->_isStunned);
    const float x = z->position().x;
    frames(20);
    EXPECT_NEAR(z->position().x, x, 1) << "no walking while stunned";
    // No new target is set after this, so the walk that follows shows that the old one outlived
    // the stun.
    z->stunEnded();
    frames(40);
    EXPECT_GT(z->position().x, x + 20);
}

// The ragdoll's head body takes the normal face's size and place, not the helmet's, hat's or mask's over it.
TEST_F(ZombieHits, TheRagdollHeadIsMadeFromTheNormalFace) {
    struct Case {
        int zombieTemplate;
        ArmorTypes armor;
        bool mask;
    };
    for (const Case& c : {Case{12, ArmorTypeWoodSwamp, false}, Case{17, ArmorTypeNone, false},
                          Case{12, ArmorTypeNone, true}, Case{12, ArmorTypeNone, false}}) {
        SCOPED_TRACE(testing::Message() << c.zombieTemplate << " armour " << int(c.armor) << " mask " << c.mask);
        auto info = record(c.zombieTemplate);
        // Allowed before updateArmor is called, so that the record can take the helmet of the
        // first case.
        info->canHaveArmor = true;
        info->updateArmor(c.armor);
        if (c.mask) info->updateHalloweenMask(true);
        auto z = zombie(0, info);
        // The face is measured before the switch to the ragdoll, so the expected values come from
        // the head as it was while alive.
        const std::shared_ptr<engine::Sprite> face = z->_head->normalFace();
        ASSERT_TRUE(face);
        // The face's position is relative to the head, so it goes to world space and then into the
        // space of the zombie's parent, where the body's position in pixels can be compared with
        // it.
        const engine::Vec2 at = z->parent()->toLocal(z->_head->toWorld(face->position()));
        const engine::Size size = face->contentSize();
        // Half the shorter scaled side, at 32 pixels to a Box2D unit: a face of 64 by 48 at scale
        // 1 gives 24 pixels, or 0.75.
        const float radius = std::min(size.width * face->scaleX(), size.height * face->scaleY()) / 2 / 32;

        z->switchBodyToRagdollAndApplyRecentBulletForces();
        ASSERT_TRUE(z->_ragdollBody1);
        const b2Shape* shape = z->_ragdollBody1->GetFixtureList()->GetShape();
        EXPECT_NEAR(shape->m_radius, radius, 1e-4f);
        // The body's position is in Box2D units and is turned back into pixels, hence a wider
        // tolerance than for the radius.
        const engine::Vec2 head = Box2dHelper::toPixels(z->_ragdollBody1->GetPosition());
        EXPECT_NEAR(head.x, at.x, 0.01f);
        EXPECT_NEAR(head.y, at.y, 0.01f);
    }
}
