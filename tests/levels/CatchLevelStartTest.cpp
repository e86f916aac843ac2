// The start area (1500), the cliff bottom (1501), the tutorial hooks and the run-away of every zombie.

#include "CatchLevelFixture.h"

#include "actors/CageShip.h"
#include "app/DebugVariables.h"
#include "engine/labels/Label.h"
#include "hud/FrontGraphicsHolder.h"
#include "frontend/TutorialLayer.h"
#include "levels/LevelActionArea.h"
#include "state/GameData.h"
#include "tests/support/SoundsPlayed.h"

// Each test shapes its level with buildShaped before it adds actors, since the LevelInfo fields
// are changed in the build callback. The hooks are then called directly on hunt, and frames pass
// only where a test calls wait(). Tests that build several levels in a loop end each round with
// nextCase().
class CatchLevelStart : public ShapedCatchLevelTest {
protected:
    // Only the id is filled in. The hit reaches the level through the direct call to
    // customActionAreaHit, so no physics contact and no area size is needed.
    std::shared_ptr<LevelActionArea> area(int id) {
        auto found = LevelActionArea::create();
        found->_areaId = id;
        return found;
    }
    // Seconds of frames.
    void wait(float seconds) {
        // The cast cuts off any fraction, and the two extra frames make sure that a delay of
        // exactly this length has run out. wait(0.2f) steps 12 + 2 = 14 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) harness.step();
    }
};

TEST_F(CatchLevelStart, LeavingTheShipShowsTheHuntsIntroOnce) {
    using testing_support::soundsPlayed;
    struct Case {
        const char* name;
        int boss;
        const char* tutorialId;
        int allTexts, bossTexts, conversation;
        bool shipToBackground;
    };
    const Case cases[] = {
        {"ordinary level", 0, "", 1, 0, 0, true},
        {"boss level", 1, "", 0, 1, 71, false},
        {"tutorial level", 0, "jjdibdsf0", 0, 0, 0, true},
    };
    // The sound counter runs on from case to case, so the expected count is a running sum: 1 after
    // the ordinary level, and still 1 after the boss and tutorial levels.
    int starts = 0;
    for (const auto& c : cases) {
        buildShaped(WorldThemeSwamp, [&](LevelInfo& info) {
            info.bossLevel = c.boss;
            info.tutorialId = c.tutorialId;
        });
        auto player = addPlayer(engine::Vec2(0, 0));
        // In a boss level the player does not count as aboard even before he touches the area,
        // while the other two levels hold the ship for him.
        EXPECT_EQ(hunt->_ship->_playerAboard, c.boss == 0) << c.name << ": the ship holds still for the player in it";
        // The area is hit three times because a player can touch it again. Only the first hit may
        // start the text, or the sound count would reach 3 instead of 1.
        for (int i = 0; i < 3; ++i) hunt->customActionAreaHit(area(1500), player);
        EXPECT_TRUE(hunt->_playerLeftShip) << c.name;
        EXPECT_FALSE(hunt->_ship->_playerAboard) << c.name;
        starts += c.allTexts;
        EXPECT_EQ(soundsPlayed("catch_zombies_start.aifc"), starts) << c.name << ": the catch-all text, once";
        EXPECT_EQ(controls->_catchTextShowing, c.allTexts + c.bossTexts > 0) << c.name;
        EXPECT_EQ(controls->_tutorialLayer->conversationId(), c.conversation) << c.name;
        EXPECT_EQ(hunt->_ship->hasTimer("ship_move_to_background"), c.shipToBackground) << c.name;
        nextCase();
    }
}

TEST_F(CatchLevelStart, TheFirstBossConversationShowsOncePerSave) {
    // Both visits share the save, so the completion mark set on visit 0 has to outlive nextCase().
    // Visit 1 then shows no conversation, but the boss text still appears.
    for (int visit = 0; visit < 2; ++visit) {
        buildShaped(WorldThemeSwamp, [](LevelInfo& info) { info.bossLevel = 1; });
        auto player = addPlayer(engine::Vec2(0, 0));
        hunt->customActionAreaHit(area(1500), player);
        EXPECT_EQ(controls->_tutorialLayer->conversationId(), visit == 0 ? 71 : 0) << visit;
        EXPECT_TRUE(controls->_catchTextShowing) << visit;
        nextCase();
    }
    EXPECT_TRUE(GameData::sharedData()->isTutorialCompleted("jjdibdsf39"));
}

TEST_F(CatchLevelStart, TheBossSwitchSkipsTheFirstBossConversation) {
    // Under the switch the conversation is neither shown nor marked as completed, so the skipped
    // visit leaves no trace of it in the save.
    DebugVariables::sharedVariables()->bossDebugOption = true;
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) { info.bossLevel = 1; });
    auto player = addPlayer(engine::Vec2(0, 0));
    hunt->customActionAreaHit(area(1500), player);
    EXPECT_EQ(controls->_tutorialLayer->conversationId(), 0);
    EXPECT_FALSE(GameData::sharedData()->isTutorialCompleted("jjdibdsf39"));
}

// The developer's level-number label: a red number over the level, only under its switch.
TEST_F(CatchLevelStart, TheLevelNumberLabelComesOnlyWithItsSwitch) {
    for (const bool on : {false, true}) {
        // The switch is set before the build, and the labels are counted right after it without
        // stepping a frame.
        DebugVariables::sharedVariables()->emptyLevelBackground = on;
        buildShaped(WorldThemeSwamp, nullptr);
        int labels = 0;
        // The label sits two levels below the holder. Each match adds 1, so a label made twice
        // would give 2 and fail just as a missing one does.
        for (engine::Node* child : FrontGraphicsHolder::sharedHolder()->children())
            for (engine::Node* grandchild : child->children())
                if (auto* label = dynamic_cast<engine::Label*>(grandchild)) labels += label->text() == "2";
        EXPECT_EQ(labels, on ? 1 : 0) << on;
        nextCase();
    }
}

TEST_F(CatchLevelStart, TheCliffBottomThrowsThePlayerUpAndLetsOnlyFreeZombiesEscape) {
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) { info.deepFloor = true; });
    auto player = addPlayer(engine::Vec2(0, -420));
    hunt->customActionAreaHit(area(1501), player);
    // No physics step lies between the hit and this check, so the velocity is exactly the one the
    // level set, with nothing sideways.
    EXPECT_EQ(player->_body->GetLinearVelocity(), b2Vec2(0, 34));
    auto frozen = zombieAt(engine::Vec2(100, -420)), free = zombieAt(engine::Vec2(200, -420));
    frozen->_isFrozen = true;
    // Hitting twice shows that a repeated touch neither frees the frozen zombie nor takes back the
    // other one's escape.
    for (int i = 0; i < 2; ++i) {
        hunt->customActionAreaHit(area(1501), frozen);
        hunt->customActionAreaHit(area(1501), free);
    }
    EXPECT_FALSE(frozen->_escaping) << "a frozen zombie stays";
    EXPECT_TRUE(free->_escaping);
}

TEST_F(CatchLevelStart, TaskListsAndControlsComeOnTheirDelays) {
    // With a start conversation the build itself asks for no task list.
    buildShaped(WorldThemeSwamp, [](LevelInfo& info) {
        info.tutorialTaskList = 3;
        info.tutorialConversationId = 5;
    });
    addPlayer(engine::Vec2(0, 0));
    hunt->tutorialCharacterHidden();
    // This steps 84 + 2 = 86 frames, about 1.43 s and so just short of the delay. The next wait
    // brings the total to 100 frames, about 1.67 s.
    wait(1.4f);
    EXPECT_EQ(controls->_tutorialLayer->taskListId(), 0);
    wait(0.2f);
    EXPECT_EQ(controls->_tutorialLayer->taskListId(), 3) << "1.5 s after the conversation bubble went";
    controls->_controlsEnabled = false;
    hunt->addChild(controls.get()); // on screen, so that they slide
    hunt->showAndEnablePlayerControls();
    wait(0.35f); // the controls take input when they have slid back
    EXPECT_TRUE(controls->_controlsEnabled);
}

TEST_F(CatchLevelStart, AllZombiesRunAwayOnceAfterTheDelay) {
    buildShaped(WorldThemeSwamp, nullptr);
    addPlayer(engine::Vec2(0, 0));
    auto zombie = zombieAt(engine::Vec2(300, 0));
    hunt->makeAllZombieRunAwayAfterDelay(2);
    // The shorter delay would run out well within the 92 frames of the first wait. If this call
    // replaced or joined the first one, the check after that wait would fail.
    hunt->makeAllZombieRunAwayAfterDelay(0.1f);
    wait(1.5f);
    EXPECT_FALSE(hunt->_allZombiesRunningAway) << "the second call changed nothing";
    // Together the waits make 92 + 38 = 130 frames, a little over the 2 s of the first call.
    wait(0.6f);
    EXPECT_TRUE(hunt->_allZombiesRunningAway);
    EXPECT_TRUE(zombie->_runAwayWhenPossible);
    EXPECT_FALSE(hunt->hasTimer("intervalled_zombie_run_away")) << "it runs once";
}

TEST_F(CatchLevelStart, ATutorialArrowBouncesAndPopsAway) {
    buildShaped(WorldThemeSwamp, nullptr);
    auto arrow = hunt->addTutorialArrowToposition(engine::Vec2(100, 200));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->parent(), middle->_batchNode.get());
    wait(0.3f);
    // After 20 frames the arrow has its full size, so the height checked next comes from the
    // bounce alone.
    EXPECT_FLOAT_EQ(arrow->scale(), 1);
    EXPECT_GT(arrow->position().y, 200) << "bouncing";
    hunt->removeTutorialArrow(arrow);
    wait(0.3f);
    EXPECT_EQ(arrow->parent(), nullptr);
}
