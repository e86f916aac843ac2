/*
 * Checks what a zombie settles when it is made from its record and what it takes on afterwards. A
 * test fills a record, has the zombie made from it, and then reads both, because creation writes
 * results such as the difficulty and the cleared features back into the shared record. Boards,
 * balloons, bars and indicators come later through their own calls, which the tests make after
 * setting the flags or offsets those calls read. Tuning switches sit in one shared object, so they
 * have to be set before the zombie that should feel them is created.
 */
#include "tests/actors/ZombieFixture.h"

#include "app/DebugVariables.h"
#include "hud/CatchIndicator.h"
#include "hud/HealthBar.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBalloon.h"

#include <cstdlib>
#include <set>
#include <string>

// An unset level is settled by the template's draw and not by the floor: recorded 0 with floor 1
// gives 2. Recorded 1 under floor 3 is lifted to 3.
TEST_F(ZombieTest, DifficultyIsDrawnRaisedOrKept) {
    struct Case {
        int recorded;
        int floor;
        int expected;
    };
    // Template 18 draws 2 for a new player when the record has none; a value below the floor is raised to it; a
    // set value stays.
    const Case cases[] = {{0, 1, 2}, {1, 3, 3}, {2, 1, 2}, {4, 3, 4}};
    for (const Case& c : cases) {
        // The floor outlives a pass of the loop, so it is set anew before each zombie; otherwise a
        // case would run with the floor of the case before.
        DebugVariables::sharedVariables()->zombieDifficultyFloor = c.floor;
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(18), ZombieSpecialFeatureNone,
                                                                    ZombieSecondSpecialFeatureNone, ArmorTypeNone,
                                                                    ZombieDifficyltyLevel(c.recorded));
        zombie(100, info);
        EXPECT_EQ(info->difficultyLevel, c.expected) << c.recorded;
    }
}

TEST_F(ZombieTest, CreationSettlesRecordAndBody) {
    // Plutonium zombies keep no features: the feature and the armour go before the body is built.
    auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(42), ZombieSpecialFeatureStealsBait,
                                                                ZombieSecondSpecialFeatureNone, ArmorTypeMetalSwamp);
    // The record goes in with a feature and armour set, so that finding both at none afterwards
    // proves creation removed them.
    auto z = zombie(200, info);
    EXPECT_EQ(info->specialFeature, ZombieSpecialFeatureNone);
    EXPECT_EQ(info->armorType, ArmorTypeNone);
    EXPECT_NE(info->healthLevel, ZombieHealthNotSet);
    EXPECT_EQ(z->_team, 2);
    EXPECT_EQ(z->_maxHitPoints, 1);
    EXPECT_TRUE(z->_isPlutoniumZombie);
    EXPECT_TRUE(z->_zombieTickEnabled);
    EXPECT_EQ(z->_spawnPosition, engine::Vec2(200, standY(42)));

    auto bossInfo = record(47);
    auto boss = zombie(400, bossInfo);
    EXPECT_TRUE(boss->_isBoss);
    EXPECT_FLOAT_EQ(boss->_jumpSpeed, 20);
    // Box2D multiplies the world's gravity by this scale, so the boss is pulled down one and a
    // half times as hard as a body at scale 1.
    EXPECT_FLOAT_EQ(boss->_body->GetGravityScale(), 1.5f);
}

TEST_F(ZombieTest, LaughChanceFollowsFeatureTimidityAndSwitch) {
    auto laugher = [](ZombieSecondSpecialFeatures second) {
        return ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12), ZombieSpecialFeatureNone, second,
                                                               ArmorTypeNone);
    };
    EXPECT_FLOAT_EQ(zombie(100, laugher(ZombieSecondSpecialFeatures(4)))->_laughChance, 1);
    // The second zombie gets the same record values as the first, so the drop from 1 to 0 can only
    // come from the switch.
    DebugVariables::sharedVariables()->zombieInitSwitch = false;
    EXPECT_FLOAT_EQ(zombie(200, laugher(ZombieSecondSpecialFeatures(4)))->_laughChance, 0);
}

TEST_F(ZombieTest, SurfboardDependsOnZombieIdAndComesOnce) {
    struct Case {
        int zombieId;
        const char* frame;
        SurfboardTypes type;
    };
    const Case cases[] = {{112, "zombie_skis_1.png", SurfboardTypeBoard},
                          {117, "zombie_surfboard_1.png", SurfboardTypeBoard},
                          {127, "zombie_boss_2_shield.png", SurfboardTypeShield}};
    for (const Case& c : cases) {
        auto info = record();
        info->setZombieId(ZombieIds(c.zombieId));
        auto z = zombie(100, info);
        z->addPossibleSurfBoard();
        EXPECT_FALSE(z->_surfboard) << "only templates that surf get a board";
        z->_canSurf = true;
        // Seeding with 11, making the call and drawing once gives the first number of the sequence
        // only if the call drew nothing. Had it drawn once, next would be the second number and
        // differ from the fresh draw below.
        std::srand(11);
        z->addPossibleSurfBoard();
        const int next = std::rand();
        std::srand(11);
        EXPECT_EQ(next, std::rand()) << c.zombieId << ": a fixed look draws nothing";
        ASSERT_TRUE(z->_surfboard) << c.zombieId;
        EXPECT_EQ(z->_surfboard->_graphic->frameName(), c.frame);
        EXPECT_EQ(z->_surfboard->parent(), layer);
        auto first = z->_surfboard;
        z->addPossibleSurfBoard();
        EXPECT_EQ(z->_surfboard, first);
    }
}

TEST_F(ZombieTest, OtherZombiesSurfEitherBoard) {
    std::set<std::string> frames;
    // The look is drawn at random, so a single zombie proves little. With an even draw, 20 zombies
    // would all share one look about once in 524,288 runs.
    for (int i = 0; i < 20; ++i) {
        auto z = zombie(100);
        z->_canSurf = true;
        z->addPossibleSurfBoard();
        frames.insert(z->_surfboard->_graphic->frameName());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"zombie_surfboard_1.png", "zombie_surfboard_2.png"}));
}

TEST_F(ZombieTest, BalloonWaitsForParentAndComesOnce) {
    // Made directly, because the fixture's zombie() would add it to the layer at once and the case
    // without a parent could not be seen.
    auto z = Zombie::createWithWorld(&world, engine::Vec2(100, standY(11)), record());
    z->_canHaveBalloon = true;
    z->addPossibleBalloon();
    EXPECT_FALSE(z->_balloon) << "no parent yet";
    layer->addChild(z.get());
    z->addPossibleBalloon();
    ASSERT_TRUE(z->_balloon);
    auto first = z->_balloon;
    z->addPossibleBalloon();
    EXPECT_EQ(z->_balloon, first);
}

TEST_F(ZombieTest, HealthBarTakesArmourOrBossTuning) {
    auto armoured = record();
    // The armour must be in the record before creation, as the zombie takes its 8 armour points
    // from there and the bar then shows 8 dots.
    armoured->updateArmor(ArmorTypeMetalSwamp);
    auto z = zombie(100, armoured);
    auto bar = HealthBar::create();
    z->linkHealthBar(bar);
    EXPECT_EQ(z->_armorHitPoints, 8);
    EXPECT_EQ(bar->_healthDots.size(), 8u);
    EXPECT_FALSE(bar->_redDots);
    EXPECT_FLOAT_EQ(bar->scale(), 1.25f);
    EXPECT_TRUE(bar->isVisible());

    auto boss = zombie(300, record(48));
    auto bossBar = HealthBar::create();
    boss->linkHealthBar(bossBar);
    EXPECT_EQ(bossBar->_healthDots.size(), 4u);
    EXPECT_EQ(bossBar->_currentHealth, 4);
    EXPECT_TRUE(bossBar->_redDots);
    EXPECT_FLOAT_EQ(bossBar->scale(), 1.4f);

    auto plain = zombie(500);
    auto plainBar = HealthBar::create();
    plain->linkHealthBar(plainBar);
    // Without armour or boss tuning the bar is still linked, but hidden.
    EXPECT_FALSE(plainBar->isVisible());
}

TEST_F(ZombieTest, IndicatorsSitOverTheBody) {
    auto z = zombie(100);
    z->_catchIndicatorOffsetY = 70;
    auto indicator = CatchIndicator::createWithCount(1, false);
    z->linkCatchIndicator(indicator);
    EXPECT_FLOAT_EQ(indicator->position().x, 100);
    // Box2D positions are in metres at 32 pixels each, so the body's height is scaled up before
    // the offset of 70 pixels is added.
    EXPECT_FLOAT_EQ(indicator->position().y, z->_body->GetPosition().y * 32 + 70);
    EXPECT_EQ(z->_catchIndicatorPosition, indicator->position());
}

TEST_F(ZombieTest, PropsFollowTheZombieToItsNewLayer) {
    auto z = zombie(100);
    z->_canSurf = z->_canHaveBalloon = true;
    z->addPossibleSurfBoard();
    z->addPossibleBalloon();
    engine::Node* other = engine::Node::create();
    layer->addChild(other);
    z->removeFromParent(false);
    other->addChild(z.get());
    // The props are siblings of the zombie, not its children, so they stay behind when it moves.
    // This call takes them to its current parent and must therefore follow addChild.
    z->containerSwitched();
    EXPECT_EQ(z->_surfboard->parent(), other);
    EXPECT_EQ(z->_balloon->parent(), other);
    EXPECT_EQ(z->_surfboard->z(), 11);
    EXPECT_EQ(z->_balloon->z(), 10);
}
