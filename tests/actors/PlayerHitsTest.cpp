// The player's faces, hits, stuns and respawn, and what its pick-ups add.

#include "PlayerFixture.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "hud/ChallengeIndicator.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/PickUpIndicator.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/support/RunningChallenge.h"
#include "weapons/Bullet.h"
#include "weapons/PickableItemsInfo.h"

namespace {

using engine::Vec2;

class PlayerHits : public PlayerTest {
protected:
    // The running challenge of the day becomes "get stunned by zombies".
    static std::shared_ptr<GameDataForChallengeItem> stunChallenge() {
        return testing_support::runningChallenge(ChallengeTypeGetStunned, 0, 100);
    }
    void vulnerable(Player& p) { p._vulnerable = true; }
};

TEST_F(PlayerHits, MadeFacesShowOverTheDefaultAndEndAfterTheirTime) {
    auto p = player();
    p->makeFace(Player::kFaceAiming);
    EXPECT_TRUE(p->_makingFace);
    EXPECT_TRUE(p->_headC1->isVisible());
    EXPECT_FALSE(p->_headA1->isVisible());
    // A new default face is recorded but waits for the made face to end.
    p->changeDefaultFace(Player::kFaceWalking);
    EXPECT_EQ(p->_faceSprite, p->_headB1);
    EXPECT_FALSE(p->_headB1->isVisible());
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(p->_makingFace);
    EXPECT_FALSE(p->_headC1->isVisible());
    EXPECT_TRUE(p->_headB1->isVisible());

    // A face without a frame shows nothing for a second; a second face cuts the first short.
    p->makeFace(3);
    for (const auto& face : {p->_headA1, p->_headB1, p->_headC1}) EXPECT_FALSE(face->isVisible());
    harness.stepSeconds(0.1f);
    p->makeFace(Player::kFaceHappy);
    harness.stepSeconds(1.0f);
    EXPECT_TRUE(p->_makingFace);
    EXPECT_TRUE(p->_headE1->isVisible() || p->_headE2->isVisible());
    harness.stepSeconds(0.6f);
    EXPECT_FALSE(p->_makingFace);
    EXPECT_TRUE(p->_headB1->isVisible());
}

TEST_F(PlayerHits, TheStunnedFaceIsNeverCutShort) {
    auto p = player();
    p->makeFace(Player::kFaceStunned);
    p->makeFace(Player::kFaceAiming);
    EXPECT_EQ(p->_currentFaceType, Player::kFaceStunned);
    harness.stepSeconds(0.2f);
    p->changeDefaultFace(Player::kFaceStunned);
    p->makeFace(Player::kFaceAiming);
    EXPECT_FALSE(p->_makingFace);
    EXPECT_TRUE(p->_headG1->isVisible());
    // The special default face stays as the frame it is.
    p->changeDefaultFace(Player::kFaceSpecial);
    EXPECT_EQ(p->_faceSprite, p->_headD3);
}

TEST_F(PlayerHits, OnlyAVulnerablePlayerIsHurtAndALastHitBringsItBackAtItsStart) {
    auto p = player(ActorTemplateAlienPlayer, Vec2(40, 100));
    p->setMaximumHitPoints(3);
    p->damageDone(1);
    EXPECT_EQ(p->_hitPoints, 3); // not yet vulnerable after creation

    vulnerable(*p);
    p->damageDone(1);
    EXPECT_EQ(p->_hitPoints, 2);
    EXPECT_EQ(p->_damageFlashFrames, 7);
    EXPECT_EQ(p->_torsoSprite->colour(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(p->_footTipSprite2->colour(), engine::Color3B::WHITE);
    EXPECT_EQ(p->_headA1->colour(), engine::Color3B::WHITE);

    int respawns = 0;
    auto listener = GNUtils::addCustomEventListenerCallWithVoid("EVENT_PLAYER_SPAWNED_AGAIN", [&] { ++respawns; });
    p->_damageFlashFrames = 0;
    p->changeColorForPlayer(engine::Color3B::WHITE);
    p->damageDone(5);
    EXPECT_EQ(p->_damageFlashFrames, 0); // no red for the last hit
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(p->_hitPoints, 3);
    EXPECT_FALSE(p->_vulnerable);
    p->damageDone(1);
    EXPECT_EQ(p->_hitPoints, 3);

    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(p->position().y, 1300);
    EXPECT_NEAR(p->scale(), 0.1f, 1e-4f);
    harness.stepSeconds(1.6f);
    EXPECT_EQ(p->position(), Vec2(40, 100));
    EXPECT_NEAR(p->scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(p->_body->GetLinearVelocity().Length(), 0, 1e-4f);
    EXPECT_FALSE(p->_vulnerable);
    harness.stepSeconds(2.3f);
    EXPECT_TRUE(p->_vulnerable);
}

TEST_F(PlayerHits, ABulletDealsTwoDamage) {
    auto p = player();
    auto shooter = armed(EquipmentIdDefaultHarpoon);
    shooter->pullGunTriggerOrDoMeleeAttack();
    ASSERT_FALSE(bullets().empty());
    std::shared_ptr<Bullet> bullet(bullets().front(), [](Bullet*) {});
    p->bulletHitAtPosition(Vec2(0, 0), bullet);
    EXPECT_FLOAT_EQ(bullet->_damage, 2);
}

TEST_F(PlayerHits, AStunLastsItsWorldsLengthAndAMeleeStunTwoSeconds) {
    struct Case {
        int level;
        bool melee;
        float frames;
    } cases[] = {
        {kDryLevel, false, 120}, {kCityLevel, false, 90}, {kWaterLevel, false, 90}, {kCityLevel, true, 120},
    };
    for (const Case& c : cases) {
        onLevel(c.level);
        auto p = player();
        if (c.melee) {
            p->meleeHitReceived(true, 1);
        } else {
            p->stunActor(StunReasonExplosion);
        }
        EXPECT_TRUE(p->_isStunned) << c.level;
        EXPECT_FLOAT_EQ(p->_stunFramesLeft, c.frames) << c.level << " melee " << c.melee;
        EXPECT_EQ(p->_currentFaceType, Player::kFaceStunned);
        // Stunning a stunned player changes nothing; a melee hit sets it back to its full melee length.
        p->_stunFramesLeft = 30;
        p->stunActor(StunReasonExplosion);
        EXPECT_FLOAT_EQ(p->_stunFramesLeft, 30) << c.level;
        p->meleeHitReceived(false, 1);
        EXPECT_TRUE(p->_isStunned);
        EXPECT_FLOAT_EQ(p->_stunFramesLeft, 120) << c.level;
    }
}

TEST_F(PlayerHits, ARefusedStunSetsNoLength) {
    auto p = player();
    p->_isBossLevel = true; // the actor refuses stuns on boss levels
    p->_stunFramesLeft = 0;
    p->meleeHitReceived(true, 1);
    EXPECT_FALSE(p->_isStunned);
    EXPECT_FLOAT_EQ(p->_stunFramesLeft, 0);
    EXPECT_EQ(p->_currentFaceType, 0);
    DebugVariables::sharedVariables()->meleeHitsHurtPlayer = false;
    p->_isBossLevel = false;
    p->meleeHitReceived(true, 1);
    EXPECT_FALSE(p->_isStunned);
}

// A melee hit cancels a zombie's own swing (the humanoid's tests), not the player's.
TEST_F(PlayerHits, AMeleeHitLeavesThePlayersOwnSwingRunning) {
    auto p = player();
    p->performMeleeAttack(0);
    ASSERT_TRUE(p->_meleeAttackRunning);
    p->meleeHitReceived(true, 1);
    EXPECT_TRUE(p->_meleeAttackRunning);
}

TEST_F(PlayerHits, AStunByAZombieCountsForTheStunChallengeAndAHazardsDoesNot) {
    auto challenge = stunChallenge();
    ASSERT_TRUE(challenge);
    ASSERT_TRUE(GameData::sharedData()->shouldAddChallengeIconForStunnedByZombie());
    auto p = player();
    ASSERT_TRUE(p->_challengeIndicator);
    EXPECT_TRUE(p->_challengeIndicator->isVisible());
    EXPECT_FALSE(p->_challengeIndicator->isActive());

    const std::size_t flying = front->hudChallengeIndicators().size();
    p->stunActor(StunReasonLevelHazard);
    EXPECT_TRUE(p->_isStunned);
    EXPECT_EQ(challenge->currentScore, 0);
    EXPECT_EQ(front->hudChallengeIndicators().size(), flying);

    p->stunEnded();
    p->_stunCooldownFrames = 0;
    p->stunActor(StunReasonMelee);
    EXPECT_EQ(challenge->currentScore, 1);
    ASSERT_EQ(front->hudChallengeIndicators().size(), flying + 1);
    EXPECT_TRUE(front->hudChallengeIndicators().back()->isActive());
    // The player's own icon hides and stays, and shows again when the stun ends.
    ASSERT_TRUE(p->_challengeIndicator);
    p->stunEnded();
    EXPECT_FALSE(p->_isStunned);
}

TEST_F(PlayerHits, TheChallengeIconLeavesForTheHudOnce) {
    auto p = player();
    auto icon = p->_challengeIndicator;
    p->addPossibleChallengeAnimationToHud();
    EXPECT_FALSE(p->_challengeIndicator);
    EXPECT_EQ(front->hudChallengeIndicators().back(), icon);
    p->showActiveChallengeIcon(false); // gone from the player: nothing
    p->removeChallengeIndicator();
    EXPECT_FALSE(icon->isRemoved());
}

TEST_F(PlayerHits, PickUpsReachTheControlsAndTheStockWithOneSoundAtATime) {
    auto p = player();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 2}, {EquipmentIdTrap, 1}, {EquipmentIdTeslaTrap, 1}});
    p->trapPickedUpWithId(EquipmentIdTrap);
    p->baitPickedUp(EquipmentIdBait);
    EXPECT_EQ(controls->ammoOf(EquipmentIdTrap), 2);
    EXPECT_EQ(controls->ammoOf(EquipmentIdBait), 3);
    // Only the trap pops up over the player: its icon and a plus one.
    ASSERT_EQ(p->_pickUpIndicator->children().size(), 2u);
    EXPECT_EQ(static_cast<engine::Sprite*>(p->_pickUpIndicator->children()[0])->frameName(), "trap_normal_icon.png");
    EXPECT_EQ(soundsPlayed("wpn_pickup_ammo.aifc"), 1);
    p->netPickedUp();
    EXPECT_EQ(p->_pickUpIndicator->children().size(), 4u);
    EXPECT_EQ(soundsPlayed("wpn_pickup_ammo.aifc"), 1);

    // The trap picked up and this one each give a use back to the two uses the traps share.
    p->itemUsageCountLoweredWithItemId(EquipmentIdTeslaTrap);
    EXPECT_EQ(controls->itemUsageCountLeftWithItemId(EquipmentIdTeslaTrap), 4);

    auto data = GameData::sharedData();
    const int parts = data->getGeneralInfo()->machinePart2Amount;
    p->machinePartPickedUpWithType(MachinePart2);
    EXPECT_EQ(data->getGeneralInfo()->machinePart2Amount, parts + 1);
    // The controls show the part big: a container with its shine, its picture and a "+1".
    auto* shown = controls->children().back();
    ASSERT_EQ(shown->children().size(), 3u);
    EXPECT_EQ(static_cast<engine::Sprite*>(shown->children()[1])->frameName(), "machine_part_2_big.png");
    EXPECT_EQ(soundsPlayed("_squeezer_part_collect.aifc"), 1);

    // Without the controls the pick-ups still show and count.
    controls.reset();
    p->trapPickedUpWithId(EquipmentIdTeslaTrap);
    EXPECT_EQ(p->_pickUpIndicator->children().size(), 6u);
}

TEST_F(PlayerHits, TheJetpackIsAddedAndRemovedOnce) {
    auto p = player();
    p->addJetPack();
    p->addJetPack();
    EXPECT_TRUE(p->_hasJetpack);
    EXPECT_TRUE(p->_jetpackSprite->isVisible());
    p->removeJetPack();
    EXPECT_FALSE(p->_hasJetpack);
    EXPECT_FALSE(p->_jetpackSprite->isVisible());
}

TEST_F(PlayerHits, ADeadPlayerHidesTheControls) {
    auto p = player();
    p->actorDied();
    EXPECT_TRUE(controls->_everythingHidden);
}

} // namespace

namespace {

TEST_F(PlayerHits, CoinsGatherInOneIndicatorThatTheTickHandsToTheControls) {
    auto p = player();
    p->coinPickedUpWithItemInfo(PickableItemsInfo::createWithPickableCoin(5));
    p->coinPickedUpWithItemInfo(PickableItemsInfo::createWithPickableCoin(3));
    ASSERT_TRUE(p->_coinIndicator);
    EXPECT_EQ(p->_coinIndicator, front->_coinCollectIndicator);
    EXPECT_EQ(soundsPlayed("coin_pickup-1.aifc"), 1);
    EXPECT_FLOAT_EQ(p->_coinIndicatorTimer, 60);
    auto indicator = p->_coinIndicator;
    harness.stepFrames(62);
    EXPECT_FALSE(p->_coinIndicator);
    EXPECT_EQ(indicator->parent(), controls.get()); // flying to the cash counter
    EXPECT_FALSE(front->_coinCollectIndicator);
}

} // namespace
