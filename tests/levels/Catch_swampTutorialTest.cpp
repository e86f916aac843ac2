// The swamp's tutorials headless: levels 186 and 187 complete their tasks as the player walks into their areas,
// throws baits and catches zombies; the bait pick-up and the jump area 8212.

#include "SwampFixture.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "frontend/TutorialLayer.h"
#include "levels/LevelActionArea.h"
#include "ui/InventoryItem.h"

// Drives a swamp level by hand: the tests report area contacts, equipment use and catches straight
// to the swamp, then read what followed from the tutorial layer's completed tasks, the arrow
// members and the bait button. The order of those calls is the scenario itself, because a step
// counts only once the one before it has set its arrow or area. Controls, and with them the task
// list, come with the player that build() adds; a test that wants none calls buildSwamp()
// directly.
class SwampTutorial : public SwampBuilt {
protected:
    void build(int levelNumber) {
        buildSwamp(levelNumber);
        player = addPlayer(engine::Vec2(0, 60));
    }
    // One physics step's area test with the actor's box inside the rectangle, then the step's end.
    void stepInside(const std::shared_ptr<Actor>& actor, const engine::Rect& rect, bool isPlayer = true) {
        // The area test comes before the step's end, as in a running level; the tests look at the
        // outcome after both calls.
        swamp->testActionAreasWithActor(actor, rect, isPlayer);
        swamp->worldStepFinished();
    }
    // The same at an area's left bottom corner.
    void enter(int areaId) {
        auto area = swamp->getActionAreaById(areaId);
        // A fatal failure in a helper returns from the helper alone, so the calling test goes on
        // after a missing area.
        ASSERT_TRUE(area) << "no area " << areaId;
        const engine::Vec2 corner = area->_actionRectangle.origin;
        // The box straddles the area's left edge, so an area without width is met too: 8201 at x
        // -850 with width 0 gets a box from -855 to -845. It rises from 1 to 6 above the bottom,
        // which still fits 8204's height of 10.
        stepInside(player, engine::Rect(corner.x - 5, corner.y + 1, 10, 5));
    }
    // An area notices leaving through a later test whose box is outside it, so this runs a whole
    // step with a far-off box.
    void leaveAllAreas() { stepInside(player, engine::Rect(-5000, 5000, 1, 1)); }
    std::vector<TaskId> tasks() const { return controls->_tutorialLayer->completedTasks(); }
    // True for an arrow that still exists but hangs in no node. A null pointer gives false, so a
    // test must hold its own pointer to an arrow whose member gets cleared.
    static bool removed(const std::shared_ptr<engine::Sprite>& arrow) { return arrow && !arrow->parent(); }
    // A zombie of the level caught.
    void catchZombie() { swamp->zombieCaught(zombieAt(engine::Vec2(300, 60))); }

    std::shared_ptr<Player> player;
};

TEST_F(SwampTutorial, TheFirstTutorialTeachesTheJumpThenTheHarpoon) {
    build(186);
    swamp->addCustomActionAreaWithId(8201, engine::Rect(-850, 0, 0, 500), false, false, true); // the layout's
    // Puts up the start arrow and adds area 8200, which is why enter(8200) below needs this call
    // first.
    swamp->tutorialCharacterHidden();
    ASSERT_TRUE(swamp->_startArrow);
    EXPECT_EQ(swamp->_startArrow->position().x, -560);
    swamp->tutorialCharacterHidden();
    int startAreas = 0;
    for (const auto& area : swamp->_actionAreas)
        startAreas += area->_areaId == 8200 ? 1 : 0;
    EXPECT_EQ(startAreas, 1) << "a second hidden conversation adds no second start";

    enter(8201);
    EXPECT_TRUE(controls->_jumpButtonPressedImage->isVisible()) << "the jump button is highlighted";
    EXPECT_FALSE(swamp->getActionAreaById(8201)) << "one-shot";
    EXPECT_TRUE(tasks().empty());

    enter(8200);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{1}));
    ASSERT_TRUE(swamp->_jumpArrow);
    EXPECT_EQ(swamp->_jumpArrow->position().x, 250);
    // The first catch completes task 3 and sends off both arrows; the half second below gives them
    // time to leave their parent.
    catchZombie();
    EXPECT_EQ(tasks(), (std::vector<TaskId>{1, 3}));
    harness.stepSeconds(0.5f);
    EXPECT_TRUE(removed(swamp->_startArrow));
    EXPECT_TRUE(removed(swamp->_jumpArrow)) << "the member keeps pointing to it";
    catchZombie();
    EXPECT_EQ(tasks(), (std::vector<TaskId>{1, 3}));
}

TEST_F(SwampTutorial, OtherLevelsNeitherShowTheStartArrowNorCountTutorialCatches) {
    build(27);
    swamp->tutorialCharacterHidden();
    EXPECT_FALSE(swamp->_startArrow);
    EXPECT_FALSE(swamp->getActionAreaById(8200));
    // A player with controls is present here, so the empty task list comes from the level number
    // and not from absent controls.
    catchZombie();
    swamp->actorUsedEquipment(player, EquipmentIdBait);
    EXPECT_TRUE(tasks().empty());
}

TEST_F(SwampTutorial, TheBaitTutorialRunsFromItsFirstAreaToItsLastCatch) {
    build(187);
    // Sets which catch is the last: with two zombies the first catch opens the second half and the
    // second one ends the tutorial.
    swamp->_totalZombieCount = 2;
    swamp->addCustomActionAreaWithId(8208, engine::Rect(-200, 0, 100, 1000), false, false, true);
    // The last flag is false here, so the area survives being entered and can switch the button on
    // again; 8208 above is used up by its first visitor.
    swamp->addCustomActionAreaWithId(8204, engine::Rect(-80, 0, 350, 10), false, false, false);

    swamp->actorUsedEquipment(player, EquipmentIdBait);
    EXPECT_TRUE(tasks().empty()) << "a throw before the bait arrow changes nothing";

    enter(8208);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4}));
    ASSERT_TRUE(swamp->_baitAreaArrow);
    // The throw below clears the member, so this copy is what lets the end of the test see that
    // the arrow left the scene.
    const auto baitArrow = swamp->_baitAreaArrow;

    // Switched off first, so that the enabled button after enter(8204) can come from nothing but
    // the area.
    controls->disableBaitThrowButton();
    enter(8204);
    EXPECT_TRUE(controls->_baitThrowEnabled);
    enter(8204);
    EXPECT_TRUE(controls->_baitThrowEnabled) << "still inside";
    leaveAllAreas();
    EXPECT_FALSE(controls->_baitThrowEnabled) << "leaving switches it off";

    swamp->actorUsedEquipment(player, EquipmentIdBait);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5}));
    EXPECT_FALSE(swamp->_baitAreaArrow);
    ASSERT_TRUE(swamp->_leftGoalArrow && swamp->_rightGoalArrow);
    EXPECT_EQ(swamp->_leftGoalArrow->position().x, -310);
    EXPECT_EQ(swamp->_rightGoalArrow->position().x, 470);
    const auto goalArrow = swamp->_leftGoalArrow;

    // Either goal will do: reaching 8206 clears both goal arrows, and without them 8205 completes
    // nothing.
    enter(8206);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6}));
    EXPECT_FALSE(swamp->_leftGoalArrow || swamp->_rightGoalArrow);
    enter(8205);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6})) << "no goal arrow set: the second goal counts nothing";

    // The first catch must leave 8207 and 8209 in place, since the second round of bait and goals
    // is played through them.
    catchZombie();
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6, 7}));
    ASSERT_TRUE(swamp->getActionAreaById(8207));
    enter(8209);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6, 7, 8}));
    ASSERT_TRUE(swamp->_baitAreaArrow);
    EXPECT_EQ(swamp->_baitAreaArrow->position().x, 1350);

    enter(8207);
    EXPECT_TRUE(controls->_baitThrowEnabled);
    // The second throw works like the first, on the bait arrow that 8209 has just put up, and sets
    // the goal arrows at the new places.
    swamp->actorUsedEquipment(player, EquipmentIdBait);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(swamp->_leftGoalArrow->position().x, 850);
    EXPECT_EQ(swamp->_rightGoalArrow->position().x, 1750);
    leaveAllAreas();
    EXPECT_FALSE(controls->_baitThrowEnabled);
    enter(8211);
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(swamp->getActionAreaById(8210)) << "its twin stays, but counts nothing more";

    catchZombie();
    EXPECT_EQ(tasks(), (std::vector<TaskId>{4, 5, 6, 7, 8, 9, 10, 11})) << "the last catch ends the tutorial";
    harness.stepSeconds(0.5f);
    EXPECT_TRUE(removed(baitArrow) && removed(goalArrow));
}

// A catch also completes the goal task before it when the player skipped the goals: the first
// gives 6 and 7, the last 10 and 11. With three zombies the second catch is neither first nor last
// and adds nothing.
TEST_F(SwampTutorial, OnlyTheFirstCatchAndTheLastOfAllCountInTheBaitTutorial) {
    const struct {
        int total;
        int catches;
        std::vector<TaskId> tasks;
    } cases[] = {
        {3, 1, {6, 7}},
        {3, 2, {6, 7}},
        {3, 3, {6, 7, 10, 11}},
        {2, 2, {6, 7, 10, 11}},
    };
    for (const auto& c : cases) {
        build(187);
        swamp->_totalZombieCount = c.total;
        for (int i = 0; i < c.catches; ++i)
            catchZombie();
        EXPECT_EQ(tasks(), c.tasks) << c.catches << " of " << c.total;
        // The cases share one fixture, so the old level is taken out of the scene and its pointers
        // and bodies dropped before the next build.
        swamp->removeFromParent();
        swamp.reset();
        hunt.reset();
        bodies.clear();
    }
}

TEST_F(SwampTutorial, AnAreaSetOffByAZombieCompletesNoTask) {
    build(187);
    swamp->addCustomActionAreaWithId(8208, engine::Rect(-200, 0, 100, 1000), false, false, true);
    // The zombie's box, x -160 to -140, lies well inside the area's -200 to -100, so position is
    // no reason for the area to stay quiet.
    stepInside(zombieAt(engine::Vec2(-150, 60)), engine::Rect(-160, 10, 20, 80), false);
    EXPECT_TRUE(swamp->getActionAreaById(8208)) << "only a player sets it off";
    EXPECT_FALSE(swamp->_baitAreaArrow);
}

TEST_F(SwampTutorial, TheBaitPickUpGlowsBobsAndGivesTenThousandBaitsOnce) {
    build(27);
    // The given point is the ground: the bait hangs 30 above it, at y 40, and its arrow 120 above,
    // at y 130.
    swamp->addPickableBaitsToPosition(engine::Vec2(300, 10));
    ASSERT_TRUE(swamp->_baitPickup && swamp->_baitPickupArrow);
    ASSERT_TRUE(swamp->_baitPickup->parent());
    EXPECT_EQ(swamp->_baitPickup->parent()->parent(), middle.get()) << "on the game sheet";
    EXPECT_EQ(swamp->_baitPickup->position(), engine::Vec2(300, 40));
    EXPECT_EQ(swamp->_baitPickupArrow->position(), engine::Vec2(300, 130));
    ASSERT_EQ(swamp->_baitPickup->childCount(), 1u);
    const engine::Node* glow = swamp->_baitPickup->children()[0];
    EXPECT_EQ(frameOf(glow), "tutorial_bait_on_ground_glow.png");
    EXPECT_EQ(glow->z(), -1);
    EXPECT_EQ(glow->opacity(), 153);
    // After 1.3 seconds the bait is near the top of its bob, 8 above its start, and the glow near
    // its largest.
    harness.stepSeconds(1.3f);
    EXPECT_NEAR(swamp->_baitPickup->position().y, 48, 0.5f) << "bobbed up";
    EXPECT_NEAR(glow->scaleX(), 1.3f, 0.02f);

    const auto area = swamp->getActionAreaById(8203);
    ASSERT_TRUE(area);
    // A square of 120 centred on the bait: 300 - 60 = 240 and 40 - 60 = -20.
    EXPECT_EQ(area->_actionRectangle, engine::Rect(240, -20, 120, 120));
    const int before = soundsPlayed("wpn_pickup_weapon.aifc");
    enter(8203);
    EXPECT_FALSE(swamp->_baitPickup->isVisible());
    EXPECT_EQ(soundsPlayed("wpn_pickup_weapon.aifc"), before + 1);
    auto baits = controls->inventoryItemWithId(EquipmentIdBait);
    ASSERT_TRUE(baits);
    EXPECT_EQ(baits->count(), 10000);
    EXPECT_FALSE(swamp->getActionAreaById(8203));
}

TEST_F(SwampTutorial, TheJumpAreaMakesTheFirstHumanoidInItJumpAtOnce) {
    build(27);
    swamp->addCustomActionAreaWithId(8212, engine::Rect(-200, 0, 300, 50), true, false, true);
    // Something that is no humanoid reaches it first: nothing jumps, and the area is used up.
    auto thing = teamActorAt<Actor>(engine::Vec2(-100, 20), 2);
    stepInside(thing, engine::Rect(-110, 0, 20, 40), false);
    EXPECT_FALSE(swamp->getActionAreaById(8212));

    // The first visitor used the area up, so the zombies need a new one.
    swamp->addCustomActionAreaWithId(8212, engine::Rect(-200, 0, 300, 50), true, false, true);
    auto first = zombieAt(engine::Vec2(-100, 20));
    auto second = zombieAt(engine::Vec2(-50, 20));
    first->_canJumpInAir = second->_canJumpInAir = true; // standing or not
    // Both zombies are tested before the step ends, so the second meets the area within the same
    // step and must still be refused.
    swamp->testActionAreasWithActor(first, engine::Rect(-110, 0, 20, 40), false);
    swamp->testActionAreasWithActor(second, engine::Rect(-60, 0, 20, 40), false);
    swamp->worldStepFinished();
    EXPECT_TRUE(first->_jumpStarted);
    EXPECT_FLOAT_EQ(first->_body->GetLinearVelocity().y, first->_currentJumpSpeed);
    EXPECT_FALSE(second->_jumpStarted) << "one-shot: only the first jumps";
    EXPECT_FLOAT_EQ(second->_body->GetLinearVelocity().y, 0);
    EXPECT_FALSE(swamp->getActionAreaById(8212));
}

TEST_F(SwampTutorial, WithoutControlsTheStepsRunButCompleteAndGrantNothing) {
    buildSwamp(187);
    swamp->_totalZombieCount = 1;
    // With a total of one this catch is both first and last, and it has to get through with no
    // player to report to.
    catchZombie(); // no player at all
    EXPECT_TRUE(swamp->getActionAreaById(8209));

    player = teamActorAt<Player>(engine::Vec2(0, 60), 1);
    // The player is registered by hand with false, so later steps find a player but no controls;
    // tasks() would have nothing to read here.
    swamp->addPlayer(player, false); // its controls never made
    swamp->addCustomActionAreaWithId(8208, engine::Rect(-200, 0, 100, 1000), false, false, true);
    enter(8208);
    EXPECT_TRUE(swamp->_baitAreaArrow) << "the arrows still point the way";
    swamp->actorUsedEquipment(player, EquipmentIdBait);
    EXPECT_TRUE(swamp->_leftGoalArrow && swamp->_rightGoalArrow);
    swamp->addPickableBaitsToPosition(engine::Vec2(300, 10));
    enter(8203);
    EXPECT_FALSE(swamp->_baitPickup->isVisible());
}
