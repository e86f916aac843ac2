/*
 * These tests drive a percentile meter from the rank figures in the shared competition info and
 * read back its needle, areas, text, sound and rolling numbers. A test writes the figures first
 * and then creates the meter, because the percentage is already set when creation returns.
 * Animation is then started by hand and the harness steps frames until the meter comes to rest.
 * The competition info, language setting and debug switch are shared objects, so the order of
 * writes and creations matters. Rank divided by total gives the percentage, and a lower percentage
 * swings the needle further right.
 */
#include "ui/GlobalRankMeter.h"

#include "app/DebugVariables.h"
#include "app/GameSettings.h"
#include "app/TextContainer.h"
#include "engine/audio/Audio.h"
#include "state/GameData.h"
#include "state/GameDataForCompetitionInfo.h"
#include "tests/ui/PopupFixture.h"

#include <memory>

namespace {

// Holds the switch reset plus two helpers: one fills the shared competition info, the other
// flattens the meter's areas into a list that can be compared in one go.
class GlobalRankMeterTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The meter stands still while this switch is on, so it is turned off for the animation
        // tests. The last test turns it on itself.
        DebugVariables::sharedVariables()->globalRankMeterStatic = false;
    }
    // Sets the pair last shown to the player, the current pair and the new-rank flag. Call it
    // before creating a meter, which starts from the shown pair.
    static void ranks(int shownRank, int shownTotal, int rank, int total, bool changed) {
        auto info = GameData::sharedData()->getCompetitionInfo();
        info->shownGlobalRank = shownRank;
        info->shownGlobalTotal = shownTotal;
        info->globalRank = rank;
        info->globalTotal = total;
        info->hasNewRank = changed;
    }
    static std::vector<int> areaOpacities(const GlobalRankMeter& meter) {
        std::vector<int> opacities;
        for (int i = 0; i < GlobalRankMeter::kAreaCount; ++i)
            opacities.push_back(meter.meterArea(i)->opacity());
        return opacities;
    }
};

TEST_F(GlobalRankMeterTest, ShowsTheLastShownRankAsNeedleAreasAndAPerCentText) {
    struct Case {
        int rank, total;
        const char* language;
        float needle;
        std::vector<int> areas;
        const char* percent;
    };
    // The needle angles fit 112 x (0.5 - rank / total): 50 of 1000 gives 112 x 0.45 = 50.4, and
    // 500 of 1000 gives 0. Rank 0 reads as 100 %, the far left at -56, with one area lit. Dimmed
    // areas have opacity 51, a fifth of 255. The sign's place and spacing depend on the language.
    const Case cases[] = {
        {50, 1000, "", 50.4f, {255, 255, 255, 255, 255}, "5.0%"},
        {50, 1000, "fr", 50.4f, {255, 255, 255, 255, 255}, "5.0 %"},
        {125, 1000, "tr", 42, {255, 255, 255, 255, 255}, "%12.5"},
        {0, 1000, "", -56, {255, 51, 51, 51, 51}, "100.0%"},
        {500, 1000, "", 0, {255, 255, 255, 51, 51}, "50.0%"},
    };
    for (const Case& c : cases) {
        // The language has to be set before the meter is created, since the text is read straight
        // after creation with no refresh in between.
        GameSettings::sharedSettings()->updateLanguage(c.language);
        ranks(c.rank, c.total, c.rank, c.total, false);
        auto meter = GlobalRankMeter::createWithType(true);
        ASSERT_TRUE(meter);
        EXPECT_NEAR(meter->meterLine()->rotation(), c.needle, 0.01f) << c.rank;
        EXPECT_EQ(areaOpacities(*meter), c.areas) << c.rank;
        EXPECT_EQ(meter->percentLabel()->text(), c.percent) << c.language;
    }
    // The ranks of the last case are still in place here; this part looks just at where Spanish
    // puts the two labels.
    GameSettings::sharedSettings()->updateLanguage("es");
    auto spanish = GlobalRankMeter::createWithType(true);
    EXPECT_EQ(spanish->positionLabel()->position(), engine::Vec2(0, 24));
    EXPECT_EQ(spanish->percentLabel()->position(), engine::Vec2(0, 51));
}

TEST_F(GlobalRankMeterTest, ANewRankRollsTheNumbersAndSwingsPastTheTargetFirst) {
    ranks(400, 1000, 100, 1000, true); // 40 % to 10 %
    auto meter = GlobalRankMeter::createWithType(true);
    scene->addChild(meter.get());
    // The meter opens on the shown rank, 400 of 1000, and not on the new one, so there is a
    // distance to animate.
    EXPECT_FLOAT_EQ(meter->percentage(), 40);
    meter->animateToCurrentStatus();
    EXPECT_TRUE(meter->isAnimating());
    ASSERT_TRUE(meter->rollingSound());
    const std::vector<std::string> calls = engine::Audio::callLines();
    ASSERT_FALSE(calls.empty());
    // A result of 0 from rfind with start 0 means the line begins with this text, so the newest
    // audio call must be the rolling sound.
    EXPECT_EQ(calls.back().rfind("play _slotmachine_1_slots_rolling", 0), 0u) << calls.back();
    EXPECT_NE(calls.back().find("loop=1"), std::string::npos);
    auto info = GameData::sharedData()->getCompetitionInfo();
    // The new rank is recorded as shown and the flag cleared when the animation starts, not when
    // it ends.
    EXPECT_EQ(info->shownGlobalRank, 100);
    EXPECT_FALSE(info->hasNewRank);

    // The overshoot is over by the time the meter rests, so the peak has to be collected frame by
    // frame.
    float highest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        harness.step();
        highest = std::max(highest, meter->meterRotationRatio());
    }
    EXPECT_GT(highest, 0.9f + 0.1f); // the overshoot of 0.12 to the right of the rest at 0.9
    EXPECT_FALSE(meter->isAnimating());
    EXPECT_EQ(meter->currentRank(), 100);
    EXPECT_FLOAT_EQ(meter->percentage(), 10);
    EXPECT_NEAR(meter->meterRotationRatio(), 0.9f, 0.001f);
    EXPECT_FALSE(meter->rollingSound());
}

TEST_F(GlobalRankMeterTest, TheEmptyVariantFillsOnEveryOpeningAndTheStaticSwitchKeepsItStill) {
    ranks(100, 1000, 100, 1000, false);
    auto meter = GlobalRankMeter::createWithType(false);
    scene->addChild(meter.get());
    // This variant starts from 100 % even though the shown and current ranks are equal and no new
    // rank is flagged. It then fills to 10 % without the rolling sound.
    EXPECT_FLOAT_EQ(meter->percentage(), 100);
    meter->animateToCurrentStatus();
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(meter->percentage(), 10);
    EXPECT_FALSE(meter->rollingSound());

    DebugVariables::sharedVariables()->globalRankMeterStatic = true;
    EXPECT_FALSE(GlobalRankMeter::showGlobalRank());
    ranks(100, 1000, 5, 1000, true);
    auto still = GlobalRankMeter::createWithType(true);
    scene->addChild(still.get());
    still->animateToCurrentStatus();
    EXPECT_FALSE(still->isAnimating());
    EXPECT_EQ(still->currentRank(), 0);
    // With the switch on, the animation call leaves the flag alone, so the new rank is not used up
    // by a meter that never showed it.
    EXPECT_TRUE(GameData::sharedData()->getCompetitionInfo()->hasNewRank);
}

} // namespace
