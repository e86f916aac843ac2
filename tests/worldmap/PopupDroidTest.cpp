/*
 * Tests the popup a droid opens on the map, with its equipment view for a found droid and its area
 * view for a searching one, and the shop that sells further droids. The fixture puts one droid and
 * a tutorial layer into a running scene, opens the popup there and turns its rolls or presses its
 * buttons. Results are read in three places: the player's data, the events the popup sends, and
 * the save calls logged by the Jvm. Since that log and the recorded events are emptied when read,
 * a test clears them just before the step it measures. The last test uses real touches instead of
 * direct calls.
 */
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "frontend/TutorialLayer.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsTracker.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"
#include "state/SaveGroupKeys.h"
#include "tests/support/Jvm.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/ScrollController.h"
#include "worldmap/DroidSelectItem.h"
#include "worldmap/PopupDroid.h"
#include "worldmap/PopupDroidShop.h"
#include "worldmap/WeaponSelectionItem.h"
#include "worldmap/WeaponSelectionRoll.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using testing_support::Jvm;

namespace {

// The popup events a test listens to, in the order they came: "NAME first second" with the payload's ints.
class EventRecorder {
public:
    // For events whose payload is a DoubleIntIdInfo. The pointer is cast without a check, so the
    // method chosen has to match what the event carries.
    void listenDouble(const std::string& name) {
        add(name, [](void* data) {
            auto* info = static_cast<GNUtils::DoubleIntIdInfo*>(data);
            return " " + std::to_string(info->firstId) + " " + std::to_string(info->secondId);
        });
    }
    void listenInt(const std::string& name) {
        add(name, [](void* data) { return " " + std::to_string(static_cast<GNUtils::IntIdInfo*>(data)->id); });
    }
    void listen(const std::string& name) {
        add(name, [](void*) { return std::string(); });
    }
    // Hands over the events so far and starts an empty list, so each check sees just what came
    // since the last one.
    std::vector<std::string> take() { return std::exchange(_events, {}); }

private:
    void add(const std::string& name, std::function<std::string(void*)> payload) {
        // The listeners hold a pointer to this recorder, so it must stay where it is while its
        // handles live. The payload is turned into text during the event, when the data is still
        // there.
        _handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            name, [this, name, payload](engine::CustomEvent* event) { _events.push_back(name + payload(event->userData())); }));
    }
    std::vector<EventListenerHandle> _handles;
    std::vector<std::string> _events;
};

// A droid popup on its own in the running scene, as the map opens it.
class PopupDroidTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        // These lessons count as done so that their hints stay out of the way; the test of the
        // hints resets the game data to get them back.
        for (const char* id : {"jjdibdsf6", "jjdibdsf14", "jjdibdsf18"}) data()->updateTutorialAsCompleted(id);
        data()->setPlayerLevel(70);
        setDroids({{0, true}});
        layer = TutorialLayer::create();
        scene->addChild(layer.get(), 2000);
    }
    // Changes the first droid's record in place and opens a new popup over it, so the droid keeps
    // its id from one opening to the next. Whether the record is marked as found decides which
    // view is built.
    std::shared_ptr<PopupDroid> open(int world = 0, bool found = true) {
        auto record = data()->getDroidData().front();
        record->worldTheme = world;
        record->hasFoundZombies = found;
        popup = PopupDroid::createWithDroidData(record, 0, layer);
        EXPECT_TRUE(popup);
        scene->addChild(popup.get(), PopupController::kPopupZOrder);
        popup->animateIn();
        // Lets the opening animation finish, so that positions and buttons are in their final
        // state.
        harness.stepSeconds(0.4f);
        return popup;
    }
    void close() {
        popup->animateOut();
        harness.stepSeconds(0.4f);
    }
    // The refill starts now, so no unit has been earned yet. The record returned is the shared
    // one, and later purchases show up in it.
    std::shared_ptr<GameDataForEquipment> own(EquipmentIds id, int ammo) {
        auto record = data()->equipmentDataWithId(id);
        record->isOwned = true;
        record->ammoCount = ammo;
        record->refillStartTime = now;
        return record;
    }
    // Turns a roll to the entry of that id.
    void turn(int roll, EquipmentIds id) {
        WeaponSelectionRoll* r = popup->roll(roll);
        r->scrollController()->stopPossibleTween(); // the settling glide would take it back
        // Snap positions count down from 0, so the third entry lies at -2. An id the roll does not
        // hold leaves it where it is.
        for (std::size_t i = 0; i < r->items().size(); ++i)
            if (r->items()[i]->equipmentId == id) r->scrollController()->scrollToSnapPosition(-int(i));
        // One frame lets the roll take up the entry it now rests on.
        harness.step();
    }
    int miscSaves() {
        // Reading the log also empties it, so the count covers the saves since the last reading.
        // The search looks for the call together with the misc key, so saves of other groups do
        // not count.
        const std::string calls = Jvm::takeCalls();
        const std::string needle = std::string("saveDictionary(") + kMiscSaveKey + ", ";
        int count = 0;
        for (std::size_t at = calls.find(needle); at != std::string::npos; at = calls.find(needle, at + 1)) ++count;
        return count;
    }

    std::shared_ptr<TutorialLayer> layer;
    std::shared_ptr<PopupDroid> popup;
    EventRecorder events;
};

TEST_F(PopupDroidTest, AFoundDroidOpensTheEquipmentViewAndASearchingOneTheAreaView) {
    open(0, true);
    EXPECT_TRUE(popup->isEquipmentSelectionPopup());
    EXPECT_EQ(popup->size(), engine::Size(880, 636));
    ASSERT_EQ(HardwareDetection::platformType(), HardwareDetection::kPhone) << "the desktop stands in for a phone";
    EXPECT_FLOAT_EQ(popup->popupScale(), 0.9f * HardwareDetection::PopUpScale()) << "drawn smaller on a phone";
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(popup->roll(i)) << i;
    const float xs[] = {-300, -100, 100, 300};
    // The four rolls stand 200 apart around the popup's middle: primary, secondary, special and
    // accessory.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->roll(i)->position(), Vec2(xs[i], 38)) << i;
    EXPECT_EQ(popup->goButton()->position(), Vec2(0, -230));
    EXPECT_TRUE(popup->buttonWithId(PopupDroid::kGoButtonId));
    EXPECT_TRUE(popup->buttonWithId(PopupDroid::kBuyAccessoryButtonId));

    open(0, false);
    EXPECT_FALSE(popup->isEquipmentSelectionPopup());
    EXPECT_EQ(popup->view(), DroidPopupViewAreaSelection);
    EXPECT_EQ(popup->size(), engine::Size(700, 450));
    EXPECT_FLOAT_EQ(popup->popupScale(), HardwareDetection::PopUpScale()) << "no phone variant";
    // The area view builds no rolls, so asking for one gives null instead of an empty roll.
    EXPECT_FALSE(popup->roll(0));
    EXPECT_FALSE(popup->buttonWithId(PopupDroid::kGoButtonId));
    ASSERT_TRUE(popup->droidPicture());
    EXPECT_EQ(popup->droidPicture()->children().size(), 2u) << "icon base and radar";
}

TEST_F(PopupDroidTest, ClosingStoresTheFourSelectionsOnce) {
    own(EquipmentIdTranquilizer, 6);
    own(EquipmentIdTrap, 2);
    data()->accessoryDataWithId(AccessoryIdCowboyHat)->isOwned = true;
    auto misc = data()->getMiscData();
    // The stored choices are set before the popup opens, because the rolls turn to them while it
    // is being built.
    misc->selectedPrimaryWeaponId = 0;
    misc->selectedSecondaryWeaponId = EquipmentIdTranquilizer;
    misc->selectedSpecialEquipmentId = EquipmentIdTrap;
    misc->selectedAccessoryId = AccessoryIdCowboyHat;
    open();
    EXPECT_EQ(popup->roll(1)->selectedEquipment(), EquipmentIdTranquilizer) << "turned to the stored choice";
    // The id -2 is the entry for no equipment.
    turn(2, EquipmentIds(-2));
    popup->roll(3)->scrollController()->stopPossibleTween();
    // Goes to the last entry: with 2 items the snap position is 1 - 2 = -1. It stands for no
    // accessory and is stored as 0.
    popup->roll(3)->scrollController()->scrollToSnapPosition(1 - int(popup->roll(3)->items().size()));
    harness.step();
    // Throws away the saves logged so far, so the count below belongs to the closing.
    Jvm::takeCalls();

    popup->buttonClicked(PopupDroid::kGoButtonId);
    popup->animateOut(); // a second close changes nothing
    EXPECT_EQ(misc->selectedPrimaryWeaponId, 0);
    EXPECT_EQ(misc->selectedSecondaryWeaponId, EquipmentIdTranquilizer);
    EXPECT_EQ(misc->selectedSpecialEquipmentId, -2);
    EXPECT_EQ(misc->selectedAccessoryId, 0);
    // One save for each of the four rolls. If the second close stored them again, there would be
    // 8.
    EXPECT_EQ(miscSaves(), 4);
    // The rolls stop reacting as soon as the closing starts, though they live on until its
    // animation ends.
    EXPECT_FALSE(popup->roll(0)->isActive());
    harness.stepSeconds(0.4f);
    EXPECT_FALSE(popup->roll(0)) << "the rolls go with the popup";
}

TEST_F(PopupDroidTest, WithoutAUsablePrimaryTheStoredOneStaysAndAnAreaViewStoresNothing) {
    // With no harpoon owned, the primary roll has nothing to choose, and closing must not
    // overwrite the stored weapon with an empty choice.
    for (const auto& record : data()->getEquipmentData())
        if (record->equipmentType == EquipmentTypeHarpoon) record->isOwned = false;
    data()->getMiscData()->selectedPrimaryWeaponId = EquipmentIdHarpoon2;
    open();
    close();
    EXPECT_EQ(data()->getMiscData()->selectedPrimaryWeaponId, EquipmentIdHarpoon2);

    open(0, false);
    Jvm::takeCalls();
    close();
    EXPECT_EQ(miscSaves(), 0);
}

TEST_F(PopupDroidTest, GoSendsItsEventWithTheDroidAndCloses) {
    events.listenDouble("PLAYER_WENT_TO_DROID_LEVEL_0");
    events.listen("START_ANIMATING_OUT_0");
    open();
    popup->buttonClicked(PopupDroid::kGoButtonId);
    const std::string id = std::to_string(popup->droidId());
    // The hunt event comes before the closing event. Its second number is -1 here, as just the
    // droid's id is passed on.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"PLAYER_WENT_TO_DROID_LEVEL_0 " + id + " -1", "START_ANIMATING_OUT_0"}));
    EXPECT_TRUE(popup->isAnimatingOut());
}

// Two restocks at the prices shown; one report of their sum when the popup closes, none for a popup without one.
TEST_F(PopupDroidTest, AStockPurchaseAddsOneUnitAtItsPriceAndTheTallyIsReportedOnce) {
    AnalyticsHelper::sessionStarted = true;
    AnalyticsTracker::instance().parseResponseOnAnalyticsLimitTag("{\"level\":\"low\"}"); // every event kept
    // Requests end up in a scripted transport, where the test can read their bodies.
    auto& transport = engine::Http::shared().useScriptedTransport();
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.test/log");
    // Collects the amounts of all ammo stock reports, whether a report still waits in one of the
    // three priority queues or has already been sent.
    auto ammoStockReports = [&transport] {
        std::vector<std::string> bodies;
        for (int priority = 0; priority <= 2; ++priority)
            for (engine::HttpCall* request : AnalyticsTracker::instance().heldRequests(priority).requests())
                bodies.push_back(request->data());
        for (const auto& request : transport.requests()) bodies.push_back(request.body);
        std::vector<std::string> amounts;
        for (const auto& body : bodies) {
            if (body.find("\"itemType\":\"AmmoStock\"") == std::string::npos) continue;
            const std::size_t at = body.find("\"amount\":\"");
            // The searched text "amount":" is 10 characters long, so the number starts at + 10 and
            // ends before the next quote.
            amounts.push_back(body.substr(at + 10, body.find('"', at + 10) - at - 10));
        }
        return amounts;
    };

    const double interval = ItemsInfo::refillIntervalForItemId(EquipmentIdNetGun, 0);
    auto record = own(EquipmentIdNetGun, 0);
    record->refillStartTime = now - interval / 2; // half an interval: ceil(0.5 x 5) = 3
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdNetGun;
    // Adds the difference to 20, which works whatever amount the player starts with.
    data()->addPremiumCurrencyWithAmount(20 - data()->currentPremiumCurrencyAmount());
    open();
    // The restock button of a roll has the equipment type as its id, here the one of the secondary
    // roll.
    auto buy = popup->buttonWithId(EquipmentTypeGun);
    ASSERT_TRUE(buy);
    EXPECT_EQ(popup->buyButtonWithButtonId(EquipmentTypeGun)->price, 3);
    popup->onBuyButtonAction(buy);
    EXPECT_EQ(record->ammoCount, 1);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), 17);
    EXPECT_DOUBLE_EQ(record->refillStartTime, now) << "the next unit's interval starts now";

    // With 0.7 of the interval gone, 0.3 x 5 = 1.5 is rounded up to 2. The interval is not
    // complete, so no unit comes by itself and the purchase alone takes the stock from 1 to 2.
    advanceClock(interval * 0.7);
    // Refreshes the price at once after the jump of the clock, before the button is pressed again.
    popup->roll(1)->updateTimer();
    harness.step();
    EXPECT_EQ(popup->buyButtonWithButtonId(EquipmentTypeGun)->price, 2);
    popup->onBuyButtonAction(buy);
    EXPECT_EQ(record->ammoCount, 2);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), 15);
    // The two prices add up under one name: 3 + 2 = 5, which matches the fall from 20 to 15.
    EXPECT_EQ(popup->stockTally(), (std::map<std::string, int>{{"NetGun", 5}}));
    EXPECT_TRUE(ammoStockReports().empty()) << "reported only on closing";

    close();
    EXPECT_EQ(ammoStockReports(), std::vector<std::string>{"5"});
    // A new popup starts with an empty tally, so closing it adds no second report.
    open();
    close();
    EXPECT_EQ(ammoStockReports(), std::vector<std::string>{"5"});
}

TEST_F(PopupDroidTest, WithoutEnoughPlutoniumTheRestockIsRefusedAndNothingIsTallied) {
    events.listen("NOT_ENOUGH_RESOURCES_0");
    auto record = own(EquipmentIdNetGun, 0);
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdNetGun;
    data()->addPremiumCurrencyWithAmount(-data()->currentPremiumCurrencyAmount());
    data()->removePremiumCurrencyWithAmount(data()->currentPremiumCurrencyAmount(), false);
    open();
    popup->onBuyButtonAction(popup->buttonWithId(EquipmentTypeGun));
    // The refusal is sent as an event, so the popup itself neither takes plutonium nor touches the
    // stock.
    EXPECT_EQ(events.take(), std::vector<std::string>{"NOT_ENOUGH_RESOURCES_0"});
    EXPECT_EQ(record->ammoCount, 0);
    EXPECT_TRUE(popup->stockTally().empty());
}

TEST_F(PopupDroidTest, UpgradeButtonsAskForTheShopWithTheChosenEquipment) {
    events.listenInt("WANTS_TO_UPGRADE_EQUIPMENT_0");
    events.listen("WANTS_TO_BUY_ACCESSORY_0");
    own(EquipmentIdTranquilizer, 6);
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdTranquilizer;
    data()->getMiscData()->selectedSpecialEquipmentId = -2;
    open();
    popup->buttonClicked(PopupDroid::kUpgradeSecondaryButtonId);
    popup->buttonClicked(PopupDroid::kUpgradeSpecialButtonId); // the none entry: nothing to upgrade
    popup->buttonClicked(PopupDroid::kBuyAccessoryButtonId);
    // Three presses give two events, because the special roll rests on the entry for no equipment.
    // The 5 is the id of the tranquilizer.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"WANTS_TO_UPGRADE_EQUIPMENT_0 5", "WANTS_TO_BUY_ACCESSORY_0"}));
    EXPECT_FALSE(popup->isAnimatingOut()) << "the map closes it";
}

TEST_F(PopupDroidTest, TheJetpackChoiceFollowsTheWorldAndWarnsWhenUnsuitable) {
    own(EquipmentIdCityJetpack, 0);
    // Starts with the wrong choice for world 3, so the check after opening proves that the popup
    // sets it.
    GameState::sharedState()->useCityJetpack = false;
    open(3);
    ASSERT_TRUE(popup->jetpackButton());
    EXPECT_FALSE(popup->normalJetpackChosen());
    EXPECT_TRUE(popup->checkIcon()->isVisible());
    EXPECT_FALSE(popup->crossIcon()->isVisible());
    EXPECT_TRUE(GameState::sharedState()->useCityJetpack);

    popup->buttonClicked(PopupDroid::kJetpackButtonId);
    EXPECT_TRUE(popup->crossIcon()->isVisible());
    EXPECT_EQ(popup->jetpackWarning()->opacity(), 255);
    EXPECT_FALSE(GameState::sharedState()->useCityJetpack);
    // The warning is still opaque after 0.9 seconds and gone after 1.6, so the fade falls between
    // these two.
    harness.stepSeconds(0.9f);
    EXPECT_EQ(popup->jetpackWarning()->opacity(), 255) << "a second before it fades";
    harness.stepSeconds(0.7f);
    EXPECT_EQ(popup->jetpackWarning()->opacity(), 0);

    // Each press swaps the jetpack: the first gives the city one, the second the normal one with
    // its warning, and the third the city one again. The last press comes while the warning is up
    // and must remove it without a fade.
    popup->buttonClicked(PopupDroid::kJetpackButtonId);
    popup->buttonClicked(PopupDroid::kJetpackButtonId);
    popup->buttonClicked(PopupDroid::kJetpackButtonId);
    EXPECT_TRUE(popup->checkIcon()->isVisible());
    EXPECT_EQ(popup->jetpackWarning()->opacity(), 0) << "cleared at once";

    open(0);
    EXPECT_TRUE(popup->normalJetpackChosen()) << "the swamp starts with the normal one";
    EXPECT_TRUE(popup->checkIcon()->isVisible());

    // Without the city jetpack there is nothing to choose, so the popup shows no button and leaves
    // the game state alone.
    data()->equipmentDataWithId(EquipmentIdCityJetpack)->isOwned = false;
    GameState::sharedState()->useCityJetpack = true;
    open(3);
    EXPECT_FALSE(popup->jetpackButton());
    EXPECT_TRUE(GameState::sharedState()->useCityJetpack) << "left as it was";
}

TEST_F(PopupDroidTest, TutorialHintsHideUpgradesPointAtGoAndCompleteOnTheTranquilizer) {
    // Drops the lessons completed in the setup, and with them the level and the droid, which
    // therefore have to be set again.
    GameData::resetSharedDataForTesting();
    data()->setPlayerLevel(10);
    setDroids({{0, true}});
    own(EquipmentIdTranquilizer, 6);
    // The roll starts on another weapon, so turning it to the tranquilizer is a real change and
    // can complete the lesson.
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdNetGun;
    open();
    EXPECT_TRUE(layer->arrowShown()) << "first hunt: the arrow points at go";
    EXPECT_TRUE(layer->dragFingerShown()) << "drag the secondary roll";
    EXPECT_FALSE(popup->buttonWithId(PopupDroid::kGoButtonId)->isHighlighted());
    harness.step();
    for (int i = 0; i < 4; ++i) {
        harness.step();
        // The upgrade buttons of the first three rolls have ids in a row; the accessory roll has
        // its own button instead.
        const auto upgrade = popup->buttonWithId(i == 3 ? PopupDroid::kBuyAccessoryButtonId
                                                        : PopupDroid::kUpgradePrimaryButtonId + i);
        EXPECT_FALSE(upgrade->getContainerNode()->isVisible()) << i;
    }
    // Reaching the tranquilizer ends the drag hint, while the arrow at the go button stays until
    // the popup closes.
    turn(1, EquipmentIdTranquilizer);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf18"));
    EXPECT_FALSE(layer->dragFingerShown());
    close();
    EXPECT_FALSE(layer->arrowShown());
}

TEST_F(PopupDroidTest, TheGoButtonPulsesForANewPlayerWithoutTheDragHint) {
    // The setup has completed the drag lesson, so that hint does not hold the pulse back as it
    // does in the test above.
    data()->setPlayerLevel(3);
    open();
    EXPECT_TRUE(popup->buttonWithId(PopupDroid::kGoButtonId)->isHighlighted());
}

// Which worlds the area view lists, how wide its strip is and where it starts.
TEST_F(PopupDroidTest, TheAreaViewListsTheOpenWorldsWithButtonsForTheOthers) {
    struct Case {
        int level;
        int world;
        std::vector<bool> shown;   // by world item
        std::vector<int> buttons;  // worlds with a button
        float width;
        float startX;
    };
    // The strip is 230 wide for each world shown, plus 40: three worlds make 730 and six make
    // 1420. A world has a button if it is open and the droid is not there, so at level 40 world 3
    // is shown without one. Worlds 2 and 3 start one step of 230 apart, at -255 and -485, but
    // world 4 stops at -550 instead of -715.
    const Case cases[] = {
        {10, 0, {true, true, true, false, false}, {}, 730, 20}, // the beach is locked at 10
        {20, 1, {true, true, true, false, false}, {0}, 730, 20},
        {40, 2, {true, true, true, true, false}, {0, 1}, 960, -255},
        {50, 3, {true, true, true, true, true}, {0, 1, 2}, 1190, -485},
        {70, 4, {true, true, true, true, true, true}, {0, 1, 2, 3}, 1420, -550},
    };
    for (const Case& c : cases) {
        data()->setPlayerLevel(c.level);
        open(c.world, false);
        const auto& items = popup->worldItems();
        ASSERT_EQ(items.size(), c.shown.size()) << c.level;
        std::vector<int> buttons;
        for (std::size_t w = 0; w < items.size(); ++w) {
            EXPECT_EQ(items[w]->isVisible(), c.shown[w]) << c.level << " world " << w;
            // A world's button id is its number added to the first one, and a missing button gives
            // null.
            if (popup->buttonWithId(PopupDroid::kFirstWorldButtonId + int(w))) buttons.push_back(int(w));
        }
        EXPECT_EQ(buttons, c.buttons) << c.level;
        // The visible window is 620 wide, so a strip of 730 can be scrolled by 110.
        EXPECT_FLOAT_EQ(popup->worldStrip()->maxScrollX(), c.width - 620) << c.level;
        EXPECT_FLOAT_EQ(popup->worldStrip()->contentNode()->position().x, c.startX) << c.level;
        ASSERT_TRUE(items[std::size_t(c.world)]->buttonGraphic());
        // The graphic of the droid's own world follows the world number: world 2 has type 116 + 2
        // = 118.
        EXPECT_EQ(int(items[std::size_t(c.world)]->buttonGraphic()->type()), 116 + c.world) << "the droid is here";
    }
}

TEST_F(PopupDroidTest, AWorldButtonSendsTheDroidAndTheFirstPressEndsTheTransferTutorial) {
    auto tutorials = [this] { return data()->isTutorialCompleted("jjdibdsf14"); };
    events.listenDouble("DROID_SWAPPED_TO_OTHER_THEME_0");
    data()->setPlayerLevel(40);
    open(0, false);
    // The offset from the first world button is the target world, and it comes back as the second
    // number of the event.
    popup->buttonClicked(PopupDroid::kFirstWorldButtonId + 2);
    const std::string id = std::to_string(popup->droidId());
    EXPECT_EQ(events.take(), std::vector<std::string>{"DROID_SWAPPED_TO_OTHER_THEME_0 " + id + " 2"});
    EXPECT_TRUE(tutorials());
    EXPECT_TRUE(popup->isAnimatingOut());
}

// --- the droid shop popup ---

class PopupDroidShopTest : public PopupDroidTest {};

TEST_F(PopupDroidShopTest, ADroidIsBoughtUpToTheMostAPlayerMayOwn) {
    events.listen("DROID_BOUGHT");
    events.listen("START_ANIMATING_OUT_0");
    // The setup gives the player one droid, so with a limit of 2 exactly one purchase is possible.
    FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(2);
    data()->addPremiumCurrencyWithAmount(1000);
    auto shop = PopupDroidShop::createWithTheme(1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->title(), "Buy a new drone");
    EXPECT_EQ(shop->buyButton()->price, PopupDroidShop::kPrice);
    scene->addChild(shop.get(), PopupController::kPopupZOrder);
    // Read after the top-up, so the checks below see the price alone.
    const int plutonium = data()->currentPremiumCurrencyAmount();
    shop->onBuyButtonAction(shop->buttonWithId(PopupDroidShop::kBuyButtonId));
    EXPECT_EQ(data()->currentDroidCount(), 2);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), plutonium - PopupDroidShop::kPrice);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"DROID_BOUGHT", "START_ANIMATING_OUT_0"}));

    // The limit is looked at when the popup is created, so a second shop is needed to see it
    // blocked.
    auto full = PopupDroidShop::createWithTheme(1);
    scene->addChild(full.get(), PopupController::kPopupZOrder);
    EXPECT_TRUE(full->buyButton()->isBlocked);
    EXPECT_TRUE(full->buttonWithId(PopupDroidShop::kBuyButtonId)->isDisabled());
    // Calls the action directly, past the disabled button, to show that the purchase itself also
    // refuses at the limit.
    full->onBuyButtonAction(full->buttonWithId(PopupDroidShop::kBuyButtonId));
    EXPECT_EQ(data()->currentDroidCount(), 2);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), plutonium - PopupDroidShop::kPrice) << "nothing charged";
    full->animateOut();
    EXPECT_EQ(events.take(), std::vector<std::string>{"START_ANIMATING_OUT_0"}) << "closing sends no purchase";
}

} // namespace

namespace {

// Real taps: the go button and a world button inside the scrolling strip.
TEST_F(PopupDroidTest, TapsReachTheGoButtonAndTheWorldButtonsOfTheStrip) {
    events.listenDouble("PLAYER_WENT_TO_DROID_LEVEL_0");
    events.listenDouble("DROID_SWAPPED_TO_OTHER_THEME_0");
    open();
    const Vec2 go = popup->goButton()->toWorld(Vec2(0, 0));
    // Down and up at the same point, without a move between them, make a tap.
    harness.touchDown(1, go);
    harness.touchUp(1, go);
    const std::string id = std::to_string(popup->droidId());
    EXPECT_EQ(events.take(), std::vector<std::string>{"PLAYER_WENT_TO_DROID_LEVEL_0 " + id + " -1"});
    harness.stepSeconds(0.5f);

    // A drag up the secondary roll turns it to a later entry, where it comes to rest.
    own(EquipmentIdNetGun, 3);
    own(EquipmentIdTeslaGun, 3);
    data()->getMiscData()->selectedSecondaryWeaponId = EquipmentIdFreezerGun;
    open();
    WeaponSelectionRoll* secondary = popup->roll(1);
    const Vec2 middle = secondary->toWorld(Vec2(0, 0));
    harness.touchDown(2, middle);
    for (int step = 1; step <= 12; ++step) {
        // Every move is measured from the start point, so the finger travels 120 units in all, a
        // little more than one entry of 110. A frame after each move lets the roll follow it.
        harness.touchMove(2, middle - Vec2(0, 10.0f * float(step)));
        harness.step();
    }
    harness.touchUp(2, middle - Vec2(0, 120));
    // Gives the roll time to glide on and settle; a position between two entries would leave a
    // remainder in the check below.
    harness.stepSeconds(1.5f);
    EXPECT_NE(secondary->selectedEquipment(), EquipmentIds(-2));
    EXPECT_NE(secondary->selectedItem(), secondary->items()[0]) << "moved off the freezer";
    EXPECT_FLOAT_EQ(std::fmod(secondary->content()->position().y, 110.0f), 0) << "at rest on an entry";
    close();

    open(0, false);
    // The button's place is taken from the item after the strip has been laid out, so the touch
    // has to pass through the scrolling strip to reach it.
    const Vec2 beach = popup->worldItems()[1]->toWorld(Vec2(0, 0));
    harness.touchDown(1, beach);
    harness.touchUp(1, beach);
    // The id read from the first popup still holds, because each opening uses the same droid
    // record.
    EXPECT_EQ(events.take(), std::vector<std::string>{"DROID_SWAPPED_TO_OTHER_THEME_0 " + id + " 1"});
}

} // namespace
