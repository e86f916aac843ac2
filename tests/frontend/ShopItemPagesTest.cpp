/*
 * Opens the shop on single item pages and checks what each page offers for a given player state. A
 * test first writes levels, ownership and completed lessons into the shared GameData, then opens
 * the shop, so that the page is built from that state. What the page shows is read back through
 * its button ids and through the direct children of the page background. Purchases are made by
 * calling the shop or GameData directly, not by touch.
 */
#include "tests/frontend/ShopFixture.h"

#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/TextContainer.h"
#include "content/DroidInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "content/ProductsInfo.h"
#include "frontend/MachinePartsProgress.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "tests/support/Pictures.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"
#include "ui/ProgressBarController.h"
#include "ui/StatsProgressBar.h"

namespace {

class ShopItemPagesTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        SceneInfo::sharedInfo()->shownScene = SceneIdKiosk;
    }
    // Looks at direct children only and keeps their order, which is why front() and [0] mean the
    // first one added to the page. The pointers are not owned, so collect them again after the
    // page is rebuilt.
    template <typename T> static std::vector<T*> childrenOf(const engine::Node& node) {
        std::vector<T*> found;
        for (engine::Node* child : node.children())
            if (auto typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }
    static std::vector<std::string> visibleTexts(const engine::Node& node) {
        std::vector<std::string> texts;
        for (const TextContainer* text : childrenOf<TextContainer>(node))
            if (text->isVisible() && !text->text().empty()) texts.push_back(text->text());
        return texts;
    }
    // The whole string has to match; a text that merely contains the wanted one does not count.
    static bool shows(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Tests write through the returned record to put a machine into a state, so do that before
    // opening the shop.
    static std::shared_ptr<GameDataForMachine> machine(int id) {
        return GameData::sharedData()->machineDataWithIdNumber(MachineIds(id));
    }
};

TEST_F(ShopItemPagesTest, TheSqueezerPageOffersWhatTheMachineCanBecome) {
    const auto data = GameData::sharedData();
    data->setPlayerLevel(30);
    // The parts button stays hidden until this lesson is completed; the next test leaves the line
    // out and expects exactly that.
    data->updateTutorialAsCompleted("jjdibdsf27");
    const auto info = MachineInfo::infoWithMachineId(MachineIds(2), 0, 0);
    struct Case {
        const char* name;
        bool bought;
        int level;
        int playerLevel;
        const char* action;
        int price;       // -1: no price shown
        bool partsShown; // counters, parts text and parts button
    };
    // A locked machine still says BUY and differs from one for sale by its missing price. The
    // maxed row has no action text to look for, hence the null.
    const Case cases[] = {
        {"locked", false, 0, info->unlockLevel - 1, "BUY", -1, false},
        {"for sale", false, 0, 30, "BUY", MachineInfo::buildCostWithId(MachineIds(2)), false},
        {"upgradable", true, 1, 30, "TEXT_SHOP_UPGRADE_ITEM", MachineInfo::upgradeCostWithId(MachineIds(2), 1), true},
        {"maxed", true, info->maxUpgradeLevel, 30, nullptr, -1, false},
    };
    for (const Case& c : cases) {
        machine(2)->isBought = c.bought;
        machine(2)->productLevel = c.level;
        // The locked row passes unlockLevel - 1, which would be 0 for a machine unlocked at level
        // 1; the floor keeps the player level at 1 or more.
        data->setPlayerLevel(std::max(c.playerLevel, 1));
        // Owned parts would lower the missing count, and the checks below expect the full need.
        data->updateCurrentMachinePart1Amount(0);
        // Tab 47 goes with machine 2, as tab 46 goes with machine 1 in the tests below.
        auto shop = openShop(ShopViewSqueezers, TabButtons(47));
        ASSERT_EQ(shop->currentSubViewType(), ShopSubViewSqueezers) << c.name;
        const auto button = shop->buyButtonWithButtonId(5050);
        ASSERT_TRUE(button) << c.name;
        const auto texts = visibleTexts(*shop->pageBackground());
        if (c.action) {
            EXPECT_TRUE(shows(texts, c.action)) << c.name;
        }
        if (c.price >= 0) {
            EXPECT_EQ(button->price, c.price) << c.name;
        } else {
            // Passes both when there is no price label and when there is a hidden one.
            EXPECT_FALSE(button->priceLabel() && button->priceLabel()->isVisible()) << c.name;
        }
        // All three counters exist in every row, even where no parts apply, so the visible ones
        // are counted separately.
        const auto counters = childrenOf<MachinePartsProgress>(*shop->pageBackground());
        ASSERT_EQ(counters.size(), 3u) << c.name;
        int shown = 0;
        for (const auto* counter : counters)
            shown += counter->isVisible() ? 1 : 0;
        const auto needed = MachineInfo::partsNeededForUpgradeWithId(MachineIds(2), c.level);
        // Each comparison adds 0 or 1, giving the number of different kinds needed: needs of 2, 0
        // and 1 make two kinds, and two visible counters.
        const int kinds = (needed->part1Count > 0) + (needed->part2Count > 0) + (needed->part3Count > 0);
        EXPECT_EQ(shown, c.partsShown ? kinds : 0) << c.name;
        const auto parts = shop->buyButtonWithButtonId(5051);
        // An upgrade that needs no parts at all takes the other branch, where the parts button
        // must not show.
        if (c.partsShown && kinds > 0) {
            // No parts owned: the upgrade waits for them, and they can be bought.
            EXPECT_TRUE(shop->buttonWithId(5050)->isDisabled()) << c.name;
            EXPECT_TRUE(parts && parts->isVisible()) << c.name;
            // One button buys everything missing, at 10, 20 and 30 for each part of the three
            // kinds. Needs of 2, 0 and 1 would cost 20 + 0 + 30 = 50.
            EXPECT_EQ(parts->price, needed->part1Count * 10 + needed->part2Count * 20 + needed->part3Count * 30);
            EXPECT_EQ(shop->missingMachineParts()->part1Count, needed->part1Count);
        } else {
            EXPECT_FALSE(parts && parts->isVisible()) << c.name;
        }
        shop->removeFromParent();
    }
}

TEST_F(ShopItemPagesTest, TheSqueezerPageTellsTheKioskWhereTheFirstPartCounterIs) {
    GameData::sharedData()->setPlayerLevel(30);
    machine(1)->isBought = true;
    machine(1)->productLevel = 1;
    auto shop = openShop(ShopViewSqueezers, TabButtons(46));
    const auto counters = childrenOf<MachinePartsProgress>(*shop->pageBackground());
    ASSERT_FALSE(counters.empty());
    // Where the icon is now, not where it was while the popup was still growing.
    EXPECT_EQ(shop->machinePartPositionForTutorial(), counters[0]->toWorld(counters[0]->iconPosition()));
    // Without the machine-part lesson the parts cannot be bought yet.
    ASSERT_TRUE(shop->buyButtonWithButtonId(5051));
    EXPECT_FALSE(shop->buyButtonWithButtonId(5051)->isVisible());
    // Leaving the squeezers must reset the position to the zero vector, not keep the one of a
    // counter that is gone.
    shop->changeView(ShopViewEquipment);
    EXPECT_EQ(shop->machinePartPositionForTutorial(), engine::Vec2());
}

TEST_F(ShopItemPagesTest, AnUpgradeGrowsTheStatBarsFromThePreviousLevelOnce) {
    GameData::sharedData()->setPlayerLevel(30);
    machine(2)->isBought = true;
    machine(2)->productLevel = 1;
    const int maximum = MachineInfo::infoWithMachineId(MachineIds(2), 1, 0)->maxUpgradeLevel;
    // The machine level selects a product, and the bar measures that product's value.
    auto value = [](int level) {
        return float(ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(MachineIds(2), level))->value);
    };
    // The bar's fill is the value relative to the one at the highest level. Values of 10, 12 and a
    // maximum of 40 would take it from 0.25 to 0.3.
    const float before = value(1) / value(maximum), after = value(2) / value(maximum);
    // With equal ratios a bar that never moved would pass the rest of the test.
    ASSERT_NE(before, after);
    auto shop = openShop(ShopViewSqueezers, TabButtons(47));
    // Searches the page on every call, because a purchase replaces the page and its bars. No ratio
    // is negative, so -1 makes a missing bar fail the comparison.
    auto valueBarStart = [&] {
        const auto bars = childrenOf<StatsProgressBar>(*shop->pageBackground());
        return bars.empty() ? -1.0f : bars.front()->frontFill()->currentWidthRatio();
    };
    EXPECT_FLOAT_EQ(valueBarStart(), before);

    shop->itemBought(5050);
    ASSERT_EQ(machine(2)->productLevel, 2);
    EXPECT_FLOAT_EQ(valueBarStart(), before) << "the rebuilt page grows from the level just left";
    // Half a second has to be enough for the growth to finish.
    harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(valueBarStart(), after);

    // Selecting the same tab builds the page again without a purchase. No time is stepped before
    // the check, so the bar must start at its final width.
    shop->changeSubView(TabButtons(47));
    EXPECT_FLOAT_EQ(valueBarStart(), after) << "the growth plays once";
}

// The first opening brings a tutorial layer, shows no salesman on the page and leaves the lesson
// completed. The second has no layer and shows the salesman.
TEST_F(ShopItemPagesTest, TheDronePageSellsUpToTheMaximumAndIntroducesTheSalesmanOnce) {
    const auto data = GameData::sharedData();
    data->setPlayerLevel(5);
    auto layer = TutorialLayer::create();
    scene->addChild(layer.get(), 2000);
    auto first = openShop(ShopViewDrones, TabButtonNone, layer);
    const int count = data->currentDroidCountForDroidType(DroidTypeSwamp, false);
    // At the maximum there would be no buy button to check.
    ASSERT_LT(count, DroidInfo::maxDroidCountWithDroidType(DroidTypeSwamp));
    const auto button = first->buyButtonWithButtonId(5050);
    ASSERT_TRUE(button);
    // The price depends on how many drones the player already has.
    EXPECT_EQ(button->price, DroidInfo::droidCostWithDroidType(DroidTypeSwamp, count));
    EXPECT_EQ(button->position(), engine::Vec2(190, -20));
    EXPECT_FALSE(first->salesman());
    EXPECT_TRUE(data->isTutorialCompleted("jjdibdsf19"));

    auto second = openShop(ShopViewDrones);
    ASSERT_TRUE(second->salesman());
    // The salesman moves in over time; his place and height are checked once that has ended.
    harness.stepSeconds(0.6f);
    EXPECT_EQ(second->salesman()->position(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(second->salesman()->scaleY(), 1);

    while (data->currentDroidCountForDroidType(DroidTypeSwamp, false) < DroidInfo::maxDroidCountWithDroidType(DroidTypeSwamp))
        data->droidBoughtWithType(DroidTypeSwamp);
    // The count was raised behind the shop's back, so the page must be rebuilt before its button
    // can go.
    second->changeSubView(TabButtonDrones);
    EXPECT_FALSE(second->buttonWithId(5050));
}

TEST_F(ShopItemPagesTest, AccessoryPagesFitTheirKind) {
    const auto data = GameData::sharedData();
    data->setPlayerLevel(30);
    data->buyAccessoryWithId(AccessoryIdShip);
    data->buyAccessoryWithId(AccessoryIdPumpkin);
    data->buyAccessoryWithId(AccessoryIdBandana);
    struct Case {
        const char* name;
        AccessoryIds accessory;
        int mainButton; // 0: none shown
        bool hintShown;
        bool checkShown;
    };
    // Keep the ship row last: the checks after the loop press a button on the page that the last
    // row leaves open.
    const Case cases[] = {
        {"for sale", AccessoryIdCowboyHat, 5050, true, false},
        {"owned", AccessoryIdBandana, 0, true, true},
        {"free", AccessoryIdHuntingHat, 5054, true, false},
        {"gift", AccessoryIdPumpkin, 0, false, true},
        {"ship", AccessoryIdShip, 0, false, false},
    };
    auto shop = openShop(ShopViewAccessories);
    for (const Case& c : cases) {
        const auto tab = shop->tabButtonWithAccessoryId(c.accessory);
        ASSERT_TRUE(tab) << c.name;
        shop->changeSubView(tab->tabId());
        ASSERT_EQ(shop->currentSubViewType(), ShopSubViewAccessories);
        // At most one of the three may show. A mainButton of 0 equals none of these ids, so it
        // demands that all are hidden.
        for (int id : {5050, 5054, 5055}) {
            const auto button = shop->buttonWithId(id);
            // A button that was not created counts as hidden.
            EXPECT_EQ(button && button->getContainerNode()->isVisible(), id == c.mainButton) << c.name << id;
        }
        const auto hint = shop->buttonWithId(5056);
        EXPECT_EQ(hint && hint->getContainerNode()->isVisible(), c.hintShown) << c.name;
        EXPECT_TRUE(shop->figureHolder() && shop->figureMask()) << c.name;
    }
    // The ship's page switches the ship.
    ASSERT_TRUE(shop->buttonWithId(5065));
    shop->buttonClicked(5065);
    EXPECT_EQ(data->getMiscData()->selectedShipId, AccessoryIdShip);
}

TEST_F(ShopItemPagesTest, ASqueezerPageLeavesAPicture) {
    GameData::sharedData()->setPlayerLevel(30);
    machine(1)->isBought = true;
    machine(1)->productLevel = 1;
    GameData::sharedData()->updateCurrentMachinePart1Amount(1);
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf27");
    auto shop = openShop(ShopViewSqueezers, TabButtons(46));
    // Only the writing of the picture is checked here, not its content.
    ASSERT_TRUE(harness.renderPNG(picturePath("shop-squeezer-page")));
    EXPECT_EQ(childrenOf<MachinePartsProgress>(*shop->pageBackground()).size(), 3u);
}

} // namespace
