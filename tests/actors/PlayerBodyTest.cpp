// The player's creation, its two bodies and the costumes it wears.

#include "PlayerFixture.h"

#include "actors/AnimationPoint.h"
#include "app/DebugVariables.h"
#include "engine/nodes/Frame.h"
#include "gameplay/IKSystem.h"
#include "hud/ChallengeIndicator.h"
#include "hud/Crosshair.h"
#include "levels/LevelInfo.h"
#include "state/GameDataForEquipment.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec2;

// A missing sprite or frame gives "(none)" instead of a null dereference, so a limb that was not
// built shows up as a readable mismatch in the comparison.
std::string frameOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite && sprite->frame() ? sprite->frame()->name() : std::string("(none)");
}

bool antennaeShown(const Player& p) {
    return p._antennaBall1 && p._antennaBall1->isVisible() && p._antennaLine2 && p._antennaLine2->isVisible();
}

// Counts the filled slots of the two accessory arrays, visible or not. A costume piece kept
// elsewhere on the player is not counted, which is why a costume can expect 0 pieces and still
// change the look.
int costumePieces(const Player& p) {
    int count = 0;
    for (const auto& piece : p._swingingAccessories) count += piece ? 1 : 0;
    for (const auto& piece : p._moreAccessories) count += piece ? 1 : 0;
    return count;
}

using PlayerBody = PlayerTest;

TEST_F(PlayerBody, CreationSetsTheHuntersValuesAndBuildsItsPieces) {
    auto p = player();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->_maxHitPoints, 1);
    EXPECT_EQ(p->_hitPoints, 1);
    EXPECT_FALSE(p->_vulnerable);
    EXPECT_TRUE(p->_tickEnabled);
    EXPECT_FLOAT_EQ(p->_decayDelay, 2.0f);
    EXPECT_FLOAT_EQ(p->_walkSpeedFactor, 0.85f);
    EXPECT_FLOAT_EQ(p->_aimAngle, -1);
    // The control tests set this timer to 0 to get the braking that follows a stopped rocket, and
    // see it stop counting at 30. A start at 1000 lies far beyond that span.
    EXPECT_FLOAT_EQ(p->_cityJetpackTimer, 1000);
    // The border is kept in whole pixels, so the expected value has to be cut to an int in the
    // same way.
    EXPECT_EQ(p->_levelTopBorder, static_cast<int>(p->_levelInfo->topBorder));
    ASSERT_TRUE(p->_laserSprite);
    EXPECT_EQ(p->_laserSprite->parent(), p.get());
    // With no x scale the laser has no length yet, while its y scale is already set.
    EXPECT_FLOAT_EQ(p->_laserSprite->scaleX(), 0);
    EXPECT_FLOAT_EQ(p->_laserSprite->scaleY(), 3);
    ASSERT_TRUE(p->_crosshair);
    EXPECT_FALSE(p->_crosshair->isShown());
    EXPECT_EQ(p->_crosshair->parent(), front.get());
    EXPECT_EQ(p->_crosshair->z(), FrontGraphicsHolder::kCrosshairZ);
    ASSERT_TRUE(p->_pickUpIndicator && p->_weaponChangeIndicator && p->_challengeIndicator);
    EXPECT_FALSE(p->_challengeIndicator->isVisible());
    // Only the normal face shows.
    EXPECT_TRUE(p->_headA1->isVisible());
    for (const auto& face : {p->_headB1, p->_headC1, p->_headD1, p->_headD2, p->_headD3, p->_headE1, p->_headG1})
        EXPECT_FALSE(face->isVisible());
    // The current face is the same sprite object as the normal head, not a second one with the
    // same picture.
    EXPECT_EQ(p->_faceSprite, p->_headA1);
    // The jetpack waits hidden in the back layer, its flame at no size.
    EXPECT_EQ(p->_jetpackSprite->parent(), p->_backLayerContainer.get());
    EXPECT_FALSE(p->_jetpackSprite->isVisible());
    EXPECT_FLOAT_EQ(p->_jetpackFlame->scaleX(), 0);
    // The flame's action already runs while the jetpack is hidden and the flame has no size.
    EXPECT_EQ(p->_jetpackFlame->runningActionCount(), 1u);
    // The swing speed runs between -1 and 1.
    harness.stepSeconds(0.1f);
    // The steps add up: this reading is taken 0.1 s after creation and the next at 0.4 s. Changing
    // the first step therefore shifts both.
    EXPECT_LT(p->_accessorySwingSpeed, -0.5f);
    harness.stepSeconds(0.3f);
    EXPECT_GT(p->_accessorySwingSpeed, 0.5f);
}

TEST_F(PlayerBody, TheAlternativeCrosshairSwitchGivesTheCrosshairItsOtherPictures) {
    // The player hands the switch to the front layer; the crosshair picks its pictures by the same switch.
    DebugVariables::sharedVariables()->alternativeCrosshair = true;
    // The switch has to be set before this call, because the pictures are checked straight after
    // creation with no step in between.
    auto p = player();
    ASSERT_TRUE(p && p->_crosshair);
    EXPECT_EQ(frameOf(p->_crosshair->_crosshairBackground), "crosshair_bg.png");
    EXPECT_EQ(frameOf(p->_crosshair->_crosshairFullImage), "crosshair_full.png");
}

TEST_F(PlayerBody, TheTwoBodiesHaveTheirLimbsDrawnInOrderWithIKChains) {
    struct Case {
        ActorTemplates actorTemplate;
        const char* torso;
        const char* face;
        int frontLegZ;
        float legFriction;
        float recoil;
        Vec2 frontFootRest;
        Vec2 backFootRest;
        int tipZ;
    } cases[] = {
        {ActorTemplateRobotPlayer, "player_robot_torso.png", "player_robot_head_a1.png", 3, 5.0f, 2, {-2, -40}, {5, -36},
         -1},
        {ActorTemplateAlienPlayer, "player_alien_torso.png", "player_alien_head_a1.png", -3, 1.35f, 7, {-3, -19},
         {2, -15}, 0},
    };
    for (const Case& c : cases) {
        auto p = player(c.actorTemplate);
        ASSERT_TRUE(p);
        EXPECT_EQ(frameOf(p->_torsoSprite), c.torso) << c.torso;
        EXPECT_EQ(frameOf(p->_headA1), c.face) << c.torso;
        EXPECT_EQ(p->_torsoSprite->parent(), p->_upperBodyContainer.get());
        EXPECT_EQ(p->_headHolder->parent(), p->_upperBodyContainer.get());
        EXPECT_EQ(p->_headA1->parent(), p->_headHolder.get());
        EXPECT_EQ(p->_legSprite2->parent(), p.get());
        // Leg 2 is the near leg and leg 1 the far one. The arms are numbered the other way round:
        // arm 1 is near (z 4) and arm 2 far (z -2). The darker colour checked below follows the
        // same split. For the alien both legs have z -3, so only the robot's front leg is raised
        // above the back one by its z.
        EXPECT_EQ(p->_legSprite2->z(), c.frontLegZ) << c.torso;
        EXPECT_EQ(p->_legSprite1->z(), -3);
        EXPECT_EQ(p->_upperArmSprite1->z(), 4);
        EXPECT_EQ(p->_upperArmSprite2->z(), -2);
        EXPECT_EQ(p->_footTipSprite2->parent(), p->_footSprite2.get());
        // The robot's tips sit behind both feet; the hunter's (without the mutant costume) over them.
        EXPECT_EQ(p->_footTipSprite2->z(), c.tipZ) << c.torso;
        EXPECT_EQ(p->_footTipSprite1->parent(), p->_footSprite1.get());
        EXPECT_EQ(p->_footTipSprite1->z(), c.tipZ) << c.torso;
        EXPECT_FLOAT_EQ(p->_legFriction, c.legFriction);
        EXPECT_FLOAT_EQ(p->_recoilFactor, c.recoil);
        // The far side is drawn darker; the near side keeps its colour.
        EXPECT_EQ(p->_legSprite1->colour(), engine::Color3B(200, 200, 200));
        EXPECT_EQ(p->_upperArmSprite2->colour(), engine::Color3B(200, 200, 200));
        EXPECT_EQ(p->_footTipSprite1->colour(), engine::Color3B(200, 200, 200));
        EXPECT_EQ(p->_legSprite2->colour(), engine::Color3B::WHITE);
        // The feet rest under their legs and walk the body's path.
        EXPECT_EQ(p->_frontFootDefaultPosition, c.frontFootRest) << c.torso;
        EXPECT_EQ(p->_backFootDefaultPosition, c.backFootRest) << c.torso;
        EXPECT_EQ(p->_frontFootPoint->_waypoints.size(), 7u);
        // This holds because no step has run since creation, so the arm has not yet moved from
        // where it was built.
        EXPECT_EQ(p->_frontUpperArmRestPosition, p->_upperArmSprite1->position());
        ASSERT_TRUE(p->_legIK1 && p->_legIK2 && p->_armIK1 && p->_armIK2);
        // Each chain checked here hangs on the node that holds its limbs, the player for a leg and
        // the upper body for an arm, so that chain and limbs share one coordinate space.
        EXPECT_EQ(p->_legIK2->parent(), p.get());
        EXPECT_EQ(p->_armIK1->parent(), p->_upperBodyContainer.get());
        EXPECT_FLOAT_EQ(p->_legIK1->smoothingRatio(), 0.8f);
        EXPECT_TRUE(p->_armIK2->isCalculating());
        const bool robot = c.actorTemplate == ActorTemplateRobotPlayer;
        // These pieces belong to one body only and are null on the other, so code that touches
        // them must check first.
        EXPECT_EQ(bool(p->_robotAntennaBall), robot);
        EXPECT_EQ(bool(p->_antennaBall1), !robot);
        EXPECT_EQ(bool(p->_weaponBelt), !robot);
    }
}

TEST_F(PlayerBody, CostumesAddTheirPiecesAndReplaceLimbs) {
    struct Case {
        int accessory;
        int pieces;
        bool antennae;
        const char* frontLeg;
        const char* backTip;
    } cases[] = {
        {0, 0, true, "player_alien_leg.png", "player_alien_foot_tip.png"},
        {1, 0, false, "player_alien_leg.png", "player_alien_foot_tip.png"},   // pumpkin: one fixed piece
        {12, 2, false, "player_alien_leg.png", "player_alien_foot_tip.png"},  // wolf
        {9, 4, false, "player_alien_leg.png", "player_alien_foot_tip.png"},   // spider
        {17, 4, false, "player_alien_leg.png", "player_alien_foot_tip.png"},  // fast food
        {18, 2, true, "player_alien_leg.png", "player_alien_foot_tip.png"},   // stalker
        {20, 0, true, "accessories_exterminator_2_5.png", "accessories_exterminator_2_7.png"},
        {27, 0, true, "player_alien_leg.png", "accessories_diver_4.png"},     // diver
        {28, 0, true, "accessories_mutant_5.png", "player_alien_foot_tip.png"}, // mutant: front side only
        {29, 1, false, "player_alien_leg.png", "player_alien_foot_tip.png"},  // pilot
        {30, 0, true, "player_alien_leg.png", "player_alien_foot_tip.png"},   // outside the table
    };
    for (const Case& c : cases) {
        auto p = player(ActorTemplateAlienPlayer, Vec2(0, 100), c.accessory);
        ASSERT_TRUE(p);
        // The id is kept even when it has no costume: 30 stays as the worn id, yet the player
        // looks as it does with 0.
        EXPECT_EQ(p->_accessoryId, c.accessory);
        EXPECT_EQ(costumePieces(*p), c.pieces) << c.accessory;
        EXPECT_EQ(antennaeShown(*p), c.antennae) << c.accessory;
        // The leg is read from the near side and the tip from the far side, which tells one-sided
        // costumes apart. Costume 20 changes both, 27 changes the tip but not the leg, and 28
        // changes the leg but leaves the far tip plain.
        EXPECT_EQ(frameOf(p->_legSprite2), c.frontLeg) << c.accessory;
        EXPECT_EQ(frameOf(p->_footTipSprite1), c.backTip) << c.accessory;
        // Takes the player and its two bodies out of the world, so the next costume is not created
        // on top of this one at the same point.
        discard(p);
    }
}

TEST_F(PlayerBody, CostumePiecesTakeTheirParentsAndTheFlippersTheirTint) {
    auto wolf = player(ActorTemplateAlienPlayer, Vec2(0, 100), 12);
    EXPECT_EQ(wolf->_swingingAccessories[0]->parent(), wolf->_upperBodyContainer.get());
    EXPECT_EQ(wolf->_swingingAccessories[1]->parent(), wolf->_backLayerContainer.get());
    EXPECT_EQ(wolf->_swingingAccessories[1]->z(), -4);

    auto sausage = player(ActorTemplateAlienPlayer, Vec2(0, 100), 21);
    const auto& links = sausage->_moreAccessories;
    ASSERT_TRUE(links[1] && links[2] && links[3]);
    EXPECT_EQ(links[2]->parent(), links[1].get());
    EXPECT_EQ(links[3]->parent(), links[1].get());
    EXPECT_EQ(links[2]->position(), Vec2(47, 18));
    // The link hangs 24 px above the sausage's rest (42 - 18) at the same x and under the same
    // parent, so it points straight down. The swing test relies on this distance when it expects
    // the 20 px link to be stretched to 24 / 20 = 1.2.
    EXPECT_EQ(links[3]->position(), Vec2(47, 42));
    EXPECT_EQ(sausage->_sausageRestPosition, Vec2(47, 18));

    auto cap = player(ActorTemplateAlienPlayer, Vec2(0, 100), 11);
    // The cap puts its picture on the antenna's own ball sprite, so the position checked next is
    // the ball's rest position with the cap on.
    EXPECT_EQ(frameOf(cap->_antennaBall1), "accessories_wintercap_2.png");
    EXPECT_EQ(cap->_antennaBall1Position, Vec2(-9, 43));
    EXPECT_EQ(cap->_antennaLine2->position(), Vec2(3, 34));

    auto diver = player(ActorTemplateAlienPlayer, Vec2(0, 100), 27);
    // The flippers replace the far side's usual 200 grey with a lighter 235.
    EXPECT_EQ(diver->_footTipSprite1->colour(), engine::Color3B(235, 235, 235));
    // The fourth point of the foot's path is 25 px scaled by 0.65, so 16.25 px high.
    EXPECT_FLOAT_EQ(diver->_frontFootPoint->_waypoints[3].y, 25 * 0.65f);
    // The belt is hidden but still exists, unlike on the robot, where the pointer is null.
    EXPECT_FALSE(diver->_weaponBelt->isVisible());

    auto mutant = player(ActorTemplateAlienPlayer, Vec2(0, 100), 28);
    // Without this costume the hunter's tip has z 0, over the foot; here it goes behind.
    EXPECT_EQ(mutant->_footTipSprite2->z(), -1);
    EXPECT_EQ(mutant->_footSprite2->anchorPoint(), Vec2(0.333333f, 0.65f));
    EXPECT_EQ(frameOf(mutant->_footSprite1), "player_alien_foot.png");
}

TEST_F(PlayerBody, TheRobotAndBossLevelsWearNoCostume) {
    auto robot = player(ActorTemplateRobotPlayer, Vec2(0, 100), 12);
    EXPECT_EQ(robot->_accessoryId, 0);
    EXPECT_EQ(costumePieces(*robot), 0);

    // The level is shared state and has to be set before the player is created. Costume 12 is
    // requested again, so the 0 that follows comes from the level and not from the request.
    onLevel(LevelNumberBossSwamp);
    auto boss = player(ActorTemplateAlienPlayer, Vec2(0, 100), 12);
    EXPECT_EQ(boss->_accessoryId, 0);
    EXPECT_EQ(costumePieces(*boss), 0);
    // Costume 12 hides the antennae on an ordinary level, so seeing them here shows that no part
    // of it was applied.
    EXPECT_TRUE(antennaeShown(*boss));
}

TEST_F(PlayerBody, TheCityJetpackNeedsBothTheEquipmentAndTheHuntsFlag) {
    struct Case {
        bool owned, flag;
        const char* look;
        float power, fuel;
    } cases[] = {
        {false, false, "alien_jetpack.png", 0.5f, 60},
        {true, false, "alien_jetpack.png", 0.5f, 60},
        {false, true, "alien_jetpack.png", 0.5f, 60},
        {true, true, "alien_jetpack_2.png", 0.2f, 300},
    };
    for (const Case& c : cases) {
        // Both values are shared state that creation reads, so they are set before the player is
        // made. Each round writes both, so nothing carries over from the round before.
        GameData::sharedData()->equipmentDataWithId(EquipmentIdCityJetpack)->isOwned = c.owned;
        GameState::sharedState()->useCityJetpack = c.flag;
        auto p = player();
        EXPECT_EQ(frameOf(p->_jetpackSprite), c.look);
        EXPECT_FLOAT_EQ(p->_jetpackPower, c.power);
        EXPECT_FLOAT_EQ(p->_jetpackFuelCapacity, c.fuel);
        EXPECT_EQ(p->_jetpackMaxFlyTime, 20);
        // The power tells the two jetpacks apart: 0.2 is the city one, placed at (-24, -3), and
        // 0.5 the ordinary one at (-27, -6).
        EXPECT_EQ(p->_jetpackSprite->position(), c.power < 0.5f ? Vec2(-24, -3) : Vec2(-27, -6));
    }
}

// The robot's torso stands 1 px above its joint's anchor: the height step keeps it there, so the body comes to rest.
TEST_F(PlayerBody, APlayerStandingOnFlatGroundComesToRest) {
    for (const ActorTemplates actorTemplate : {ActorTemplateAlienPlayer, ActorTemplateRobotPlayer}) {
        SCOPED_TRACE(actorTemplate);
        auto p = standingPlayer(actorTemplate);
        ASSERT_TRUE(p);
        // One second of frames lets the body drop onto the ground and settle before its rest
        // position is taken.
        huntFrames(*p, 60);
        const b2Vec2 rest = p->_body->GetPosition();
        float moved = 0;
        for (int i = 0; i < 120; ++i) {
            huntFrames(*p, 1);
            const b2Vec2 at = p->_body->GetPosition();
            // Keeps the largest distance from rest over the 120 frames, in pixels at 32 to the
            // metre. A body that sways out and back is caught too, which comparing just the last
            // frame would miss.
            moved = std::max(moved, std::hypot(at.x - rest.x, at.y - rest.y) * 32);
        }
        EXPECT_LT(moved, 0.01f);
        // The second body stands at the same x, so the first has to leave the world before it is
        // made.
        discard(p);
    }
}

TEST_F(PlayerBody, CreationFailsWhenAStepFails) {
    // Calls the factory directly, since the fixture's player() would itself record a failure on a
    // null result. A null world must give null rather than a half-built player.
    EXPECT_EQ(Player::createWithWorld(nullptr, Vec2(0, 0), 1, ActorTemplateAlienPlayer, ActorSubTypeNone), nullptr);
}

} // namespace
