/*
 * Opens the world map through the shared fixture and checks the controls laid over it: where they
 * stand, when they are visible, and what a press or an event changes. The tests put level, droids
 * and store status in place before openMap(), then read positions and visibility from the live
 * nodes. Several of them hide all UI and show it again, because that round trip must not bring
 * back a control that something else had taken away. Popups and scrolling need time, so frames are
 * stepped before their result is read.
 */
#include "app/HardwareDetection.h"
#include "engine/io/KeyValueStore.h"
#include "engine/labels/Label.h"
#include "frontend/ShopScreen.h"
#include "platform/IAPWrapper.h"
#include "services/FirebaseRCHelper.h"
#include "tests/support/Pictures.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/NumberBackground.h"
#include "ui/RankProgressButton.h"
#include "ui/UIHintBubble.h"
#include "worldmap/Droid.h"
#include "worldmap/DroidShopElement.h"
#include "worldmap/WorldMapSearchProgress.h"

using engine::Vec2;

namespace {

class WorldMapButtonsTest : public WorldMapSceneTest {
protected:
    // Runs before each test body, so a test that needs another level or other droids sets them
    // after this and before openMap().
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
    }
    // A missing node counts as hidden. EXPECT_FALSE(shown(x)) therefore also passes on null; where
    // the node itself must exist, assert that separately.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(WorldMapButtonsTest, CornerButtonsStandInTheirCornersAndSayWhereHomeIs) {
    auto map = openMap();
    // The positions below are worked out in unscaled screen units, so the test stops here at any
    // other UI scale.
    ASSERT_FLOAT_EQ(HardwareDetection::UIScale(), 1);
    const float g = map->uiSpacing();
    for (int id : {1, 2, 3, 4}) {
        ButtonGraphics* button = map->cornerButton(id);
        ASSERT_TRUE(button) << id;
        const engine::Size size = button->buttonRect.size;
        // Id 1 is bottom right, 2 top right, 3 bottom left and 4 top left, on a screen of 1024 by
        // 768 with y growing upwards. A position is the button's centre: with a spacing of 10 and
        // a width of 100, a right-hand button stands at x = 1024 - 10 - 50 = 964.
        const bool right = id == 1 || id == 2, top = id == 2 || id == 4;
        const Vec2 expected(right ? 1024 - g - size.width / 2 : g + size.width / 2,
                            top ? 768 - g - size.height / 2 : g + size.height / 2);
        EXPECT_NEAR(button->position().distance(expected), 0, 0.01f) << id;
        // The home reported for a button has to agree with the place it was laid out at, or code
        // that relies on the home would put it somewhere else.
        EXPECT_NEAR(map->cornerButtonHome(id).distance(expected), 0, 0.01f) << id;
    }
    EXPECT_EQ(map->cornerButton(5)->parent(), map->droidShopElement()) << "the plus button belongs to the element";
}

// Before the store's query has answered the currency shop cannot sell: its button goes and the counters take the
// top right corner.
TEST_F(WorldMapButtonsTest, TheCurrencyButtonWaitsForTheStoreAndTheCountersTakeItsCorner) {
    for (bool storeReady : {true, false}) {
        // The wrapper is fetched before its status is set, so that whatever its creation does to
        // the status comes first.
        gn::IAPWrapper::sharedWrapper();
        // Has to be set before openMap(), since the layout checked below is the one the map has on
        // opening.
        gn::IAPWrapper::Status::queryReady = storeReady;
        auto map = openMap();
        const float g = map->uiSpacing();
        ButtonGraphics* button = map->cornerButton(2);
        ASSERT_TRUE(button && map->currencyCounters());
        EXPECT_EQ(shown(button), storeReady);
        const Vec2 plate = map->currencyCounters()->cashPlate()->position();
        // With the button present, the plate keeps a gap of 6 to the button's left edge. Without
        // it the plate moves to the corner: a spacing of 10 puts it at (1014, 741).
        if (storeReady)
            EXPECT_FLOAT_EQ(plate.x, button->position().x - 0.5f * button->buttonRect.size.width - 6);
        else
            EXPECT_NEAR(plate.distance(Vec2(1024 - g, 768 - g - 17)), 0, 0.01f);
        map->hideAllUIElements();
        map->showAllUIElements();
        EXPECT_EQ(shown(button), storeReady) << "showing all UI keeps a button the store took away";
    }
}

TEST_F(WorldMapButtonsTest, TheDroidShopElementCountsDroidsAndShowsThePlusButtonBelowTheMaximum) {
    // The plus button needs both a high enough level and room for another droid. One droid at
    // level 6 gets none, the same droid at level 7 does, and six droids at level 40 have reached
    // the maximum.
    struct Case {
        int level, droids;
        const char* text;
        bool plus;
    } cases[] = {{6, 1, "1/6", false}, {7, 1, "1/6", true}, {40, 6, "6/6", false}};
    for (const Case& c : cases) {
        data()->setPlayerLevel(c.level);
        // Builds a list of identical entries, each a droid of world 0 that is still searching;
        // only their number matters here.
        setDroids(std::vector<std::pair<int, bool>>(std::size_t(c.droids), {0, false}));
        auto map = openMap();
        DroidShopElement* element = map->droidShopElement();
        ASSERT_TRUE(element) << c.level;
        EXPECT_EQ(element->countLabel()->text(), c.text) << c.level;
        EXPECT_EQ(shown(element->buttonGraphics()), c.plus) << c.level;
        const float width = element->buttonGraphics()->buttonRect.size.width;
        // The icon makes room for the plus button: its x is -60 without the button, and with a
        // button 80 wide it is -80 - 60 = -140.
        EXPECT_FLOAT_EQ(element->droidIcon()->position().x, (c.plus ? -width : 0) - 60) << c.level;
        map->hideAllUIElements();
        map->showAllUIElements();
        // After the round trip only the droid count decides. In the level 6 case the button was
        // hidden on opening and is shown now, because 1 is below 6.
        EXPECT_EQ(shown(map->cornerButton(5)), c.droids < 6) << "hidden at the maximum";
    }
}

TEST_F(WorldMapButtonsTest, ADroidBoughtOnTheMapSearchesTheWorldOnScreen) {
    data()->setPlayerLevel(70);
    setDroids({{0, false}});
    auto map = openMap();
    // Brings world 4 into view, and the frames after it let the map get there. The new droid's
    // world is taken from the view, not from the swamp type it is bought with.
    map->tweenMapTopOffset(4, false);
    frames(40);
    // The record must exist before the event goes out: the map finds its new droid by looking at
    // the data when the event arrives.
    data()->droidBoughtWithType(DroidTypeSwamp);
    GNUtils::dispatchCustomEvent("DROID_BOUGHT"); // as the shop sends it
    ASSERT_EQ(map->droids().size(), 2u);
    EXPECT_EQ(map->droids().back()->getDroidData()->worldTheme, 4);
    EXPECT_EQ(map->droidShopElement()->countLabel()->text(), "2/6");

    map->droidBought(); // nothing new: nothing changes
    EXPECT_EQ(map->droids().size(), 2u);
}

TEST_F(WorldMapButtonsTest, HidingAllUiLeavesTheMoreGamesButtonAndLockedWorldsAlone) {
    data()->setPlayerLevel(20); // the lagoon is still locked
    auto rc = FirebaseRCHelper::sharedHelper();
    auto map = openMap();
    // These three depend on conditions the test does not set, so their state is noted before
    // hiding and compared with afterwards instead of being assumed.
    const bool moreGames = shown(map->cornerButton(23));
    WorldMapSearchProgress* locked = map->searchBars()[4].get();
    const bool lockedShown = shown(locked);
    const bool currencyShop = shown(map->cornerButton(2)); // only while the store can sell
    map->hideAllUIElements();
    for (int id : {1, 2, 3, 4}) EXPECT_FALSE(shown(map->cornerButton(id))) << id;
    EXPECT_FALSE(shown(map->droidShopElement()));
    EXPECT_FALSE(shown(map->rankButton()));
    EXPECT_EQ(shown(map->cornerButton(23)), moreGames);
    EXPECT_EQ(shown(locked), lockedShown);

    map->showAllUIElements();
    for (int id : {1, 3, 4}) EXPECT_TRUE(shown(map->cornerButton(id))) << id;
    EXPECT_EQ(shown(map->cornerButton(2)), currencyShop);
    EXPECT_TRUE(shown(map->droidShopElement()));
    // The rank button has a level gate of its own, so showing everything may still leave it hidden
    // for a level 20 player.
    EXPECT_EQ(shown(map->rankButton()), 20 >= data()->levelWhenLeaderboardsUnlocks());
    EXPECT_EQ(shown(locked), lockedShown);
    (void)rc;
}

TEST_F(WorldMapButtonsTest, TheMoreGamesButtonPulsesUntilItsFirstPress) {
    // The pulse depends on this stored flag, so it is cleared first; a value left from an earlier
    // run would keep the button still.
    engine::KeyValueStore::shared().setBool("MORE_GAME_CLICKED", false);
    auto map = openMap();
    ButtonGraphics* button = map->cornerButton(23);
    map->animateMoreGameButton();
    EXPECT_GT(button->buttonNode->runningActionCount(), 0u);
    // Visibility is forced so that the tap can land even where the map opened with this button
    // hidden.
    button->setVisible(true);
    harness.tap(button->toWorld(Vec2(0, 0)));
    harness.step();
    EXPECT_TRUE(engine::KeyValueStore::shared().getBool("MORE_GAME_CLICKED"));
    EXPECT_EQ(button->buttonNode->runningActionCount(), 0u);
    EXPECT_TRUE(dynamic_cast<ShopScreen*>(map->heldPopup(WorldMap::HeldPopup::MoreGamesShop)));
    // The press has stored the flag, so asking for the animation again must start no action.
    map->animateMoreGameButton();
    EXPECT_EQ(button->buttonNode->runningActionCount(), 0u) << "never again";
}

TEST_F(WorldMapButtonsTest, HintBubblesGoWhenAPopupOpens) {
    auto map = openMap();
    auto bubble = UIHintBubble::createWithWithShortText("hint", BubbleAnimateInDirection(0));
    ASSERT_TRUE(bubble);
    map->activateHintBubble(bubble);
    EXPECT_EQ(map->hintBubbles().size(), 1u);
    // Any popup would do for the title's claim; the equipment shop is the one tried here.
    map->openEquipmentShop();
    EXPECT_TRUE(map->hintBubbles().empty());
}

// The map with the equipment shop open over it: build/pictures/world_map_popup.png.
TEST_F(WorldMapButtonsTest, APictureShowsTheMapWithAPopupOpen) {
    data()->setPlayerLevel(40);
    setDroids({{0, false}, {0, true}, {1, false}});
    auto map = openMap();
    map->openEquipmentShop();
    // Long enough for the shop to finish coming in, which the assertion below confirms before the
    // picture is taken.
    harness.stepSeconds(0.6f);
    PopupController* shop = map->heldPopup(WorldMap::HeldPopup::Shop);
    ASSERT_TRUE(shop && shop->isAnimatedIn());
    EXPECT_EQ(shop->parent(), map.get());
    EXPECT_TRUE(shown(map->dimLayer()));
    // With a popup open the map must not believe that a finger is still dragging it.
    EXPECT_FALSE(map->mapTouching());
    ASSERT_TRUE(harness.renderPNG(picturePath("world_map_popup")));
}

} // namespace
