/*
 * Drives the perfect hunt panel from its first layout to the reaction to a new score. The panel
 * takes the current score from the shared game centre helper; a test then sets an older score on
 * the label and asks for the animation, which compares the two. A rise recolours the label, rings
 * a bell and later slides the share block in, while an equal or lower score leaves the panel as it
 * was.
 */
#include "ui/PerfectHuntModule.h"
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "services/GameCenterHelper.h"
#include "tests/ui/BarsFixture.h"
#include "ui/ButtonGraphics.h"

namespace {

const char* const kBell = "cashreg_counter_bell.aifc";

class PerfectHuntModuleTest : public BarsTest {
protected:
    // The score is set before the panel is created, because the label already shows it after
    // creation. A width of 0 selects the default of 200. A fatal failure here keeps the test body
    // from running, so the tests can use the module without checking it again.
    void SetUp() override {
        BarsTest::SetUp();
        GameCenterHelper::sharedHelper()->updateCurrentScoreForDebug(12);
        module = place(PerfectHuntModule::createWithMaxWidth(0), 300, 500);
        ASSERT_TRUE(module);
    }
    std::shared_ptr<PerfectHuntModule> module;
};

TEST_F(PerfectHuntModuleTest, ADefaultPanelLaysOutTheScoreBoxTrophyAndHiddenShareBlock) {
    EXPECT_FLOAT_EQ(module->maxWidth(), 200);
    EXPECT_EQ(module->scoreLabel()->text(), "12");
    EXPECT_EQ(module->scoreLabel()->position(), engine::Vec2(112, -82));
    // 176 is the panel's 200 less a margin of 12 on both sides.
    EXPECT_LE(module->titleText()->contentWidth(), 176);
    EXPECT_EQ(module->titleText()->position(), engine::Vec2(12, -12));
    // Without game services the trophy stands on a dark plate in place of the leaderboard button.
    EXPECT_FALSE(module->leaderboardButton()->isVisible());
    ASSERT_TRUE(module->trophyIcon());
    EXPECT_EQ(module->trophyIcon()->frameName(), GameCenterHelper::sharedHelper()->currentTrophyIconFrame());
    EXPECT_EQ(module->trophyIcon()->position(), engine::Vec2(44, -82));
    // Out of view to the left, below the box.
    EXPECT_FLOAT_EQ(module->shareBlock()->position().x, -100 - module->shareTitleText()->contentWidth());
    EXPECT_FLOAT_EQ(module->shareBlock()->position().y, -148);
    EXPECT_FLOAT_EQ(module->twitterButton()->position().x, module->facebookButton()->position().x + 64);
    EXPECT_EQ(module->facebookButton()->type(), ButtonGraphicTypes(105));
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(PerfectHuntModuleTest, AHigherScoreGoesGoldenRingsTheBellAndSlidesTheShareBlockIn) {
    // Puts 11 on the label, so that the current score of 12 counts as a rise.
    module->updateOldScore(11);
    EXPECT_EQ(module->scoreLabel()->text(), "11");
    module->animateScores();
    EXPECT_EQ(module->scoreLabel()->text(), "12");
    EXPECT_EQ(module->scoreLabel()->colour(), engine::Color3B(255, 200, 20));
    EXPECT_EQ(plays(kBell), 1);
    EXPECT_FLOAT_EQ(lastVolumeOf(kBell), 0.2f);
    EXPECT_TRUE(module->hasTimer("tweenShaderButtons"));
    seconds(0.5);
    EXPECT_FLOAT_EQ(module->scoreLabel()->scale(), 0.5f);
    // 1.7 s after the start the block is still short of its place; at 2.3 s it has arrived.
    seconds(1.2);
    EXPECT_LT(module->shareBlock()->position().x, 0);
    seconds(0.6);
    EXPECT_EQ(module->shareBlock()->position(), engine::Vec2(0, -148));
}

TEST_F(PerfectHuntModuleTest, AnEqualOrLowerScoreChangesNothing) {
    // 12 equals the current score and 20 lies above it. The label keeps the old number in both
    // runs, and 2.5 s is longer than the slide takes after a rise.
    for (int old : {12, 20}) {
        module->updateOldScore(old);
        module->animateScores();
        seconds(2.5);
        EXPECT_EQ(module->scoreLabel()->text(), std::to_string(old));
        EXPECT_EQ(module->scoreLabel()->colour(), engine::Color3B::WHITE);
        EXPECT_LT(module->shareBlock()->position().x, -100);
    }
    EXPECT_EQ(plays(kBell), 0);
}

} // namespace
