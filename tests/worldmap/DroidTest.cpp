/*
 * Tests how a droid on the map follows its record: where it lands, what its scan bar shows, when
 * it takes clicks and how it flies. The fixture puts one record into the shared game data, builds
 * a droid over it with a fixed flight area and boss corner, and steps the frames by hand. A test
 * then changes the record or the banked seconds, steps, and reads the droid back, so the order of
 * change, step and check matters.
 */
#include "app/GameState.h"
#include "app/TimerController.h"
#include "engine/actions/Action.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "worldmap/Droid.h"
#include "worldmap/DroidProgressBar.h"
#include "worldmap/DroidStatusText.h"

namespace {

// The area spans x 242 to 782 and y 200 to 480, the boss corner x 602 to 902 and y 280 to 580, so
// the corner covers the area's upper right part.
const engine::Rect kArea(242, 200, 540, 280);
const engine::Rect kBoss(602, 280, 300, 300);

class DroidTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        layer = engine::Node::create();
        scene->addChild(layer);
    }
    // The progress bar is added to the layer as a sibling of the droid, since it is not one of the
    // droid's own children.
    std::shared_ptr<Droid> droid(const std::shared_ptr<GameDataForDroids>& record, const engine::Vec2& at) {
        auto made = Droid::createWithState(record, kArea, kBoss, at, DroidProgressBar::create(), DroidStatusText::create());
        layer->addChild(made.get());
        layer->addChild(made->progressBar().get());
        return made;
    }
    // Sets up a single droid with id 0 and hands back the shared record, so a test can go on
    // changing what the droid reads.
    std::shared_ptr<GameDataForDroids> record(int world, bool found, engine::Vec2 ratio = {}) {
        setDroids({{world, found}});
        auto first = data()->droidWithDroidId(0);
        first->positionRatio = ratio;
        return first;
    }
    // Frames until the next fifth one has run.
    void stepToFifthFrame() {
        // Five frames in a row hold one whose number divides by five, wherever the counter starts.
        // The counter is advanced by hand before each step.
        for (int i = 0; i < 5; ++i) {
            GameState::sharedState()->advanceOneFrame();
            harness.step();
        }
    }
    engine::Node* layer = nullptr;
};

TEST_F(DroidTest, AFoundDroidStandsWhereItLandedOutsideTheBossCorner) {
    struct Case {
        engine::Vec2 ratio, created, expected;
    };
    // The fourth ratio decodes to 242 + 0.9 x 540 = 728 and 200 + 0.6 x 280 = 368, which is 126
    // right of the corner's left edge and 88 above its bottom, so x becomes 602 - 100 = 502. The
    // fifth decodes to (674, 466), 72 right and 186 up, so y becomes 280 - 100 = 180.
    const Case cases[] = {
        {{0, 0}, {377, 270}, {377, 270}},      // no stored place: taken from where it was created
        {{0, 0}, {100, 900}, {242, 480}},      // ... clamped to the area
        {{0.5f, 0.25f}, {0, 0}, {512, 270}},   // decoded from the ratio
        {{0.9f, 0.6f}, {0, 0}, {502, 368}},    // in the boss corner, more right than up: left of it
        {{0.8f, 0.95f}, {0, 0}, {674, 180}},   // more up than right: below it
    };
    for (const Case& c : cases) {
        auto shown = droid(record(0, true, c.ratio), c.created);
        EXPECT_FLOAT_EQ(shown->position().x, c.expected.x) << c.ratio.x << "," << c.ratio.y;
        EXPECT_FLOAT_EQ(shown->position().y, c.expected.y) << c.ratio.x << "," << c.ratio.y;
        EXPECT_TRUE(shown->isLanded());
        EXPECT_TRUE(shown->canBeClicked());
        EXPECT_FALSE(shown->progressBar()->isVisible());
        shown->removeFromParent();
    }
    // Landing without a stored place writes one back as a ratio: (377 - 242) / 540 and (270 - 200)
    // / 280 are both 0.25.
    auto stored = droid(record(0, true), {377, 270});
    EXPECT_NEAR(stored->getDroidData()->positionRatio.x, 0.25f, 1e-4);
    EXPECT_NEAR(stored->getDroidData()->positionRatio.y, 0.25f, 1e-4);
}

TEST_F(DroidTest, TheScanShowsTheCurrentSearchOnly) {
    auto searching = droid(record(0, false), {400, 300});
    searching->getDroidData()->findInterval = 600;
    EXPECT_FLOAT_EQ(searching->updateScanProgressBar(), 0); // not its world's current droid
    EXPECT_EQ(searching->statusText()->text(), "");
    EXPECT_FALSE(searching->progressBar()->isVisible());

    GameState::sharedState()->currentDroidForWorld[0] = 0;
    // 540.5 of 600 seconds is a ratio of 0.9008: the fill shows 90 whole percent, and the 59.5
    // seconds left are shown as 60.
    data()->getGeneralInfo()->droidBankedSeconds[0] = 540.5;
    EXPECT_NEAR(searching->updateScanProgressBar(), 540.5f / 600, 1e-5);
    EXPECT_EQ(searching->statusText()->text(), TimerController::formatTime(60));
    EXPECT_TRUE(searching->progressBar()->isVisible());
    EXPECT_FLOAT_EQ(searching->progressBar()->fill()->percentage(), 90);

    // A completed search reads as 0, not 1, and hides the bar.
    data()->getGeneralInfo()->droidBankedSeconds[0] = 600;
    EXPECT_FLOAT_EQ(searching->updateScanProgressBar(), 0);
    EXPECT_FALSE(searching->progressBar()->isVisible());

    // Parts of a percent are cut off, not rounded, and ratios outside 0 to 1 are clamped.
    const std::pair<float, float> fills[] = {{0.999f, 99}, {1.5f, 100}, {-0.2f, 0}};
    for (const auto& [ratio, percent] : fills) {
        searching->progressBar()->updateProgressWithRatio(ratio);
        EXPECT_FLOAT_EQ(searching->progressBar()->fill()->percentage(), percent) << ratio;
    }
}

TEST_F(DroidTest, AMarkedDroidLandsAndShowsWhatItFound) {
    auto probe = droid(record(0, false), {400, 300});
    EXPECT_TRUE(probe->isFlying());
    EXPECT_TRUE(probe->canBeClicked());
    EXPECT_FALSE(probe->foundLabel()->isVisible());

    probe->getDroidData()->hasFoundZombies = true;
    // The droid counts as landed from the start of its landing, but refuses clicks until the
    // landing has run its course, within the next 0.6 seconds.
    stepToFifthFrame();
    EXPECT_TRUE(probe->isLanded());
    EXPECT_FALSE(probe->isFlying());
    EXPECT_FALSE(probe->canBeClicked()); // landing
    EXPECT_EQ(probe->actionByTag(Droid::kFlightTag), nullptr);
    harness.stepSeconds(0.6f);
    EXPECT_TRUE(probe->isShowingFound());
    EXPECT_TRUE(probe->canBeClicked());
    EXPECT_TRUE(probe->foundLabel()->isVisible());
    EXPECT_NE(probe->bodyHolder()->actionByTag(Droid::kBounceTag), nullptr);
}

TEST_F(DroidTest, ALandingCancelsTheStepsOfARaise) {
    auto probe = droid(record(0, true), {400, 300});
    probe->radarUpgraded(); // raises it though its record is still marked found
    EXPECT_FALSE(probe->isLanded());
    EXPECT_FALSE(probe->canBeClicked());
    stepToFifthFrame(); // the scan lands it again before the raise completes
    EXPECT_TRUE(probe->isLanded());
    // Long enough for the rest of the raise to have run if the landing had left it queued, which
    // would have set a droid marked as found flying again.
    harness.stepSeconds(1.5f);
    EXPECT_TRUE(probe->isLanded());
    EXPECT_TRUE(probe->isShowingFound());
    EXPECT_FALSE(probe->isFlying());

    // Not marked any more: the raise completes and it flies again.
    probe->getDroidData()->hasFoundZombies = false;
    probe->radarUpgraded();
    harness.stepSeconds(1.0f);
    EXPECT_TRUE(probe->isFlying());
    EXPECT_FALSE(probe->isLanded());
}

TEST_F(DroidTest, ItFliesToTheSpotTheMapGivesAndTurnsToFaceIt) {
    // The listener captures this by reference, so a new value assigned later redirects the next
    // request.
    engine::Vec2 answer(300, 250);
    int requests = 0;
    auto listener = GNUtils::addCustomEventListenerCallWithEventCustom(
        "DROID_REQUEST_NEW_EMPTY_SPACE", [&](engine::CustomEvent* event) {
            ++requests;
            static_cast<Droid*>(event->userData())->updateEmptySpace(answer);
        });
    auto probe = droid(record(0, false), {500, 300});
    harness.stepSeconds(0.2f);
    EXPECT_GE(requests, 1);
    EXPECT_FALSE(probe->isFacingRight());
    harness.stepSeconds(6);
    EXPECT_NEAR(probe->position().x, 300, 1);
    EXPECT_NEAR(probe->position().y, 250, 1);

    // Moved to another world: quick flight, not clickable until it arrives.
    answer = engine::Vec2(1400, 250);
    probe->movedToOtherTheme();
    EXPECT_TRUE(probe->isChangingWorld());
    EXPECT_FALSE(probe->canBeClicked());
    EXPECT_TRUE(probe->isFacingRight());
    // From x 300 to 1400 is 1100 units, which takes about 6.1 seconds at 180 units a second, plus
    // a small margin.
    harness.stepSeconds(1100.0f / 180 + 0.2f);
    EXPECT_FALSE(probe->isChangingWorld());
    EXPECT_NEAR(probe->position().x, 1400, 1);
}

TEST_F(DroidTest, LeavingForTheHuntForgetsTheFind) {
    auto probe = droid(record(0, true, {0.5f, 0.5f}), {400, 300});
    // Both ratios at zero mean no stored place, so the old landing spot is not used for the next
    // find.
    probe->playerWentToGameWithZombieId(7);
    EXPECT_FALSE(probe->getDroidData()->hasFoundZombies);
    EXPECT_FLOAT_EQ(probe->getDroidData()->positionRatio.x, 0);
    EXPECT_FLOAT_EQ(probe->getDroidData()->positionRatio.y, 0);
}

} // namespace
