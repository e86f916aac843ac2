/*
 * Checks how a world's search bar turns elapsed seconds into found droids, banked seconds, a price
 * and a choice of view. A test places droids with setDroids, sets a world's clock with setClock
 * (world, seconds elapsed, seconds banked), makes the bar for that world, then calls it directly
 * or lets frames run. Results are read from the bar, the game data, GameState and the ids gathered
 * in FoundEvents. One interval is 600 seconds, as the expected sums show: 250 banked leave 350.
 */
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "engine/nodes/FrameCache.h"
#include "services/FirebaseRCHelper.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/WorldMapSearchProgress.h"

namespace {

class SearchProgressTest : public WorldMapTest {
protected:
    // The high level and the completed tutorial keep the tutorial price of 1 out of play, so the
    // other tests see ordinary prices.
    void SetUp() override {
        WorldMapTest::SetUp();
        data()->setPlayerLevel(70);
        data()->updateTutorialAsCompleted("jjdibdsf9");
    }
    std::shared_ptr<WorldMapSearchProgress> bar(int theme) {
        auto made = WorldMapSearchProgress::createWithTheme(theme, false);
        scene->addChild(made.get());
        return made;
    }
    // A bar with the map's three buttons in it.
    std::shared_ptr<WorldMapSearchProgress> barWithButtons(int theme) {
        auto made = bar(theme);
        // The starting price of 20 is not one the tests expect, so a later 10 or 6 must have been
        // set by the bar. A second call replaces findNow, which then belongs to the newer bar.
        findNow = BuyButton::createWithBuyButtonType(ButtonGraphicTypes(55), 20, "");
        made->addFindNowButton(findNow, ButtonGraphics::create(ButtonGraphicTypes(121), ""),
                               ButtonGraphics::create(ButtonGraphicTypes(122), ""), findNowData, GNButtonData::create(),
                               GNButtonData::create());
        return made;
    }
    std::shared_ptr<BuyButton> findNow;
    std::shared_ptr<GNButtonData> findNowData = GNButtonData::create();
};

TEST_F(SearchProgressTest, AnAbsenceMarksTheLowestIdsFoundInOrderAndBanksTheRest) {
    setDroids({{0, false}, {0, false}, {0, false}, {1, false}});
    // 2.5 x 600 = 1500 seconds pay for two searches and leave 300, banked for the droid with id 2.
    // The start stamp moves to now, so the same seconds are not counted twice.
    setClock(0, 2.5 * kInterval, 0);
    FoundEvents events;
    auto swamp = bar(0);
    swamp->updateStatus();
    EXPECT_EQ(events.ids, (std::vector<int>{0, 1}));
    EXPECT_TRUE(found(0));
    EXPECT_TRUE(found(1));
    EXPECT_FALSE(found(2));
    EXPECT_FALSE(found(3)); // another world's droid
    EXPECT_DOUBLE_EQ(banked(0), 300);
    EXPECT_DOUBLE_EQ(data()->getGeneralInfo()->droidSearchStart[0], now);
    EXPECT_EQ(GameState::sharedState()->currentDroidForWorld[0], 2);

    // Longer than every droid needs: all found, the clock back to 0 and no current droid.
    advanceClock(10 * kInterval);
    swamp->updateStatus();
    EXPECT_EQ(events.ids, (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(banked(0), 0);
    EXPECT_EQ(GameState::sharedState()->currentDroidForWorld[0], -1);
    EXPECT_TRUE(swamp->allDroidsFound());
}

TEST_F(SearchProgressTest, TheClockRunsOnlyWhileADroidSearches) {
    setDroids({{2, true}});
    // Counting these 100 seconds and the 100 added below would change the 250 banked; the check
    // for exactly 250 shows that neither was used.
    setClock(2, 100, 250);
    auto snow = barWithButtons(2);
    advanceClock(100);
    snow->updateStatus();
    // Every droid found: the seconds stay, the find-now button is disabled and priced for a whole search.
    EXPECT_DOUBLE_EQ(banked(2), 250);
    EXPECT_TRUE(snow->allDroidsFound());
    EXPECT_TRUE(snow->videoUnavailable());
    EXPECT_EQ(findNow->price, 10);
    EXPECT_TRUE(snow->statusText()->isVisible());
    EXPECT_FALSE(snow->findNowTitle()->isVisible());

    // A searching droid: the time runs; a clock in the future counts as no time.
    setDroids({{2, false}});
    // The start lies 5000 seconds ahead. The update adds nothing and restarts the count from now,
    // so the 61 seconds below give 250 + 61 = 311. The 350 seconds left reach into a sixth minute,
    // hence the price of 6.
    setClock(2, -5000, 250);
    snow->updateStatus();
    EXPECT_DOUBLE_EQ(banked(2), 250);
    EXPECT_EQ(snow->timeLeft(), 350);
    EXPECT_EQ(findNow->price, 6);
    EXPECT_FALSE(snow->allDroidsFound());
    advanceClock(61);
    snow->updateStatus();
    EXPECT_DOUBLE_EQ(banked(2), 311);
}

TEST_F(SearchProgressTest, TheFindNowPriceIsAPlutoniumAStartedMinute) {
    setDroids({{0, false}});
    auto swamp = bar(0);
    // Minutes are rounded up: 61 seconds cost 2, 60 cost 1. Zero and negative remainders still
    // cost 1.
    const std::pair<int, int> cases[] = {{61, 2}, {60, 1}, {1, 1}, {0, 1}, {-30, 1}, {600, 10}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(swamp->priceWithTimeLeft(seconds), price) << seconds;
}

TEST_F(SearchProgressTest, WhileTheFindNowTutorialIsOpenBelowLevelNineAnySearchCostsOne) {
    // SetUp completed this tutorial, so it has to be reopened. At level 8 both conditions for the
    // price of 1 hold; at level 9 the level alone brings back 600 / 60 = 10.
    data()->removeCompletedTutorial("jjdibdsf9");
    data()->setPlayerLevel(8);
    auto swamp = bar(0);
    EXPECT_EQ(swamp->priceWithTimeLeft(600), 1);
    data()->setPlayerLevel(9);
    EXPECT_EQ(swamp->priceWithTimeLeft(600), 10);
}

TEST_F(SearchProgressTest, FindingAtOnceAndTheVideoRewardMoveTheClock) {
    setDroids({{1, false}, {1, false}});
    setClock(1, 0, 0);
    FoundEvents events;
    auto beach = bar(1);
    // 20 percent of 600 is 120, which leaves 480 seconds. That is above the minimum of 60 set
    // next, so the first reward finds no droid yet.
    FirebaseRCHelper::sharedHelper()->setReducedPercentageTimerForDrone(20);
    FirebaseRCHelper::sharedHelper()->setMinRemainingTimeToFinish(60);
    beach->updateDroneStatus(); // 600 s left: a fifth of them
    EXPECT_NEAR(banked(1), 120, 1e-3);
    EXPECT_TRUE(events.ids.empty());

    // The droid with the lowest id is found whatever time was left, and the 120 banked seconds are
    // dropped, not passed on to the next droid.
    beach->findZombiesNow();
    EXPECT_EQ(events.ids, (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(banked(1), 0);

    setClock(1, 0, kInterval - 50); // 50 s left, under the minimum: the search ends
    beach->updateDroneStatus();
    EXPECT_EQ(events.ids, (std::vector<int>{0, 1}));

    // No droid left searching: neither changes anything.
    setClock(1, 0, 42);
    beach->findZombiesNow();
    beach->updateDroneStatus();
    EXPECT_DOUBLE_EQ(banked(1), 42);
}

TEST_F(SearchProgressTest, AWorldWithoutDroidsShowsTheNoDroidsView) {
    setDroids({{0, false}});
    auto city = barWithButtons(3);
    EXPECT_EQ(city->viewState(), WorldMapSearchProgress::ViewNoDroids);
    EXPECT_FALSE(city->searchView()->isVisible());
    EXPECT_TRUE(city->getMoreDroidsButton()->isVisible());
    EXPECT_GT(city->noDronesTextHolder()->position().y, 46);

    // Six droids, still none in world 3: the button for more is hidden and the text drops to 46.
    // While the button shows, the text must sit higher.
    setDroids({{0, false}, {0, false}, {0, false}, {0, false}, {0, false}, {0, false}});
    city->updateNoDroidsMessage();
    EXPECT_FALSE(city->getMoreDroidsButton()->isVisible());
    EXPECT_FLOAT_EQ(city->noDronesTextHolder()->position().y, 46);
    EXPECT_FLOAT_EQ(city->errorIcon()->position().y, 106);

    setDroids({{3, false}});
    city->updateStatus();
    EXPECT_EQ(city->viewState(), WorldMapSearchProgress::ViewSearch);
    EXPECT_TRUE(city->searchView()->isVisible());
    EXPECT_FALSE(city->noDroidsView()->isVisible());
}

// However large the views' frame is, the buttons, the title and the no-drones text sit where they are put, from the
// bar's position and at the bar's scale.
TEST_F(SearchProgressTest, ChildrenSitWhereTheyArePutWhateverTheViewFrameMeasures) {
    // Registered before the bars are made, so that their views can measure a frame that is not
    // empty.
    engine::FrameCache::shared().registerFrame("empty_general_hud.png", engine::Size(50, 30));
    setDroids({{0, false}});
    const float scale = 1.5f;
    const engine::Vec2 place(400, 120);
    auto world = [&](engine::Node* node) { return node->parent()->toWorld(node->position()); };
    // Expected points are given in the bar's own units. The title's x of 0 lands at 400 + 0 x 1.5
    // = 400, and its y at 120 + (button height + 28) x 1.5.
    auto expectAt = [&](engine::Node* node, float x, float y, const char* what) {
        const engine::Vec2 at = world(node);
        EXPECT_FLOAT_EQ(at.x, place.x + x * scale) << what;
        EXPECT_FLOAT_EQ(at.y, place.y + y * scale) << what;
    };

    auto swamp = barWithButtons(0);
    swamp->setScale(scale);
    swamp->setPosition(place);
    ASSERT_TRUE(swamp->videoButton()->isVisible());
    // Read before the second barWithButtons call, which puts another button in findNow.
    const engine::Size button = findNow->buttonRect.size;
    expectAt(findNow.get(), -button.width / 2 - 12, button.height / 2, "find now");
    expectAt(swamp->findNowTitle(), 0, button.height + 28, "title");

    auto city = barWithButtons(3); // no droids there
    city->setScale(scale);
    city->setPosition(place);
    ASSERT_FALSE(city->noDronesTextHolder()->children().empty());
    engine::Node* message = city->noDronesTextHolder()->children().front();
    const engine::Vec2 holder = city->noDronesTextHolder()->position();
    expectAt(message, holder.x + message->position().x, holder.y + message->position().y, "no-drones text");
}

TEST_F(SearchProgressTest, BarsAdvanceOnEveryFifthFrame) {
    setDroids({{0, false}});
    setClock(0, kInterval, 0);
    FoundEvents events;
    auto swamp = bar(0);
    // One full interval has passed, so a single update is enough. Which of five consecutive frames
    // brings it does not matter; the loop stops once the id arrives.
    for (int i = 0; i < 5 && events.ids.empty(); ++i) {
        GameState::sharedState()->advanceOneFrame();
        harness.step();
    }
    EXPECT_EQ(events.ids, (std::vector<int>{0}));
}

} // namespace
