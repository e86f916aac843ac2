/*
 * Checks what leads the player through the shop: the event that starts the machine part tutorial,
 * the mission pointers on tabs and pages, the tutorial arrow, and the pages shown without an item.
 * Parts, missions and a missing store answer are put into the shared data before the shop opens,
 * since opening is what reacts to them. Results are read from the recorded events, from counted
 * pointer sprites, from label texts or from the tutorial layer.
 */
#include "tests/frontend/ShopFixture.h"

#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "content/MissionData.h"
#include "engine/labels/Label.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"

namespace {

class ShopGuidanceTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        GameData::sharedData()->setPlayerLevel(30);
        SceneInfo::sharedInfo()->shownScene = SceneIdKiosk;
    }
    // Counts direct children only, by frame name, so a pointer sitting on a nested button is not
    // included.
    static int pointersOn(const engine::Node& node) {
        int n = 0;
        for (const engine::Node* child : node.children())
            if (auto sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite && sprite->frameName() == "mission_pointer_icon_popup.png")
                ++n;
        return n;
    }
    // The texts of the page's bitmap labels.
    static std::vector<std::string> labelsOn(const engine::Node& node) {
        std::vector<std::string> texts;
        for (const engine::Node* child : node.children())
            if (auto label = dynamic_cast<const engine::Label*>(child)) texts.push_back(label->text());
        return texts;
    }
};

TEST_F(ShopGuidanceTest, OwnedMachinePartsStartTheirTutorialOncePerOpening) {
    struct Case {
        const char* name;
        int parts[3];
        bool completed;
        TabButtons opensOn;
        int events;
        int shownTab;
    };
    // Parts of the third kind alone are enough: the shop opened on 47 sends one event and moves to
    // 46. With no parts, or with the tutorial done, it stays on 47 and sends nothing.
    const Case cases[] = {
        {"third kind only", {0, 0, 2}, false, TabButtons(47), 1, 46},
        {"no parts", {0, 0, 0}, false, TabButtons(47), 0, 47},
        {"already on machine 1", {1, 0, 0}, false, TabButtons(46), 1, 46},
        // Last: the mark stays.
        {"tutorial done", {1, 1, 1}, true, TabButtons(47), 0, 47},
    };
    for (const Case& c : cases) {
        const auto data = GameData::sharedData();
        // All three amounts are written each time, zeros included, so that parts from the case
        // before do not count.
        data->updateCurrentMachinePart1Amount(c.parts[0]);
        data->updateCurrentMachinePart2Amount(c.parts[1]);
        data->updateCurrentMachinePart3Amount(c.parts[2]);
        if (c.completed) data->updateTutorialAsCompleted("jjdibdsf27");
        // A host listens from the opening on, as the kiosk does.
        auto shop = ShopScreen::createWithShopViewId(ShopViewSqueezers, nullptr, c.opensOn);
        ASSERT_TRUE(shop) << c.name;
        // Cleared between creating and opening, so the count starts at zero for each case and
        // leaves out whatever creation sent.
        received.clear();
        open(shop);
        EXPECT_EQ(count("SHOW_MACHINE_PART_TUTORIAL"), c.events) << c.name;
        EXPECT_EQ(shop->selectedTab(), c.shownTab) << c.name;
        // Opening the view again in the same opening asks nothing more.
        shop->changeView(ShopViewSqueezers);
        // The step gives an event put off to the next frame the chance to arrive before the count.
        harness.step();
        EXPECT_EQ(count("SHOW_MACHINE_PART_TUTORIAL"), c.events) << c.name;
        shop->removeFromParent();
    }
}

TEST_F(ShopGuidanceTest, OnlyTheSqueezerViewTellsWhereTheMachinePartsAre) {
    GameData::sharedData()->updateCurrentMachinePart1Amount(3);
    for (ShopViews view : {ShopViewMain, ShopViewEquipment, ShopViewAccessories}) {
        auto shop = openShop(view);
        // The zero vector stands for no position. The direct call after it shows that the check
        // itself depends on the view and sends nothing here, even with three parts in hand.
        EXPECT_EQ(shop->machinePartPositionForTutorial(), engine::Vec2()) << view;
        shop->checkMachinePartsTutorial();
        EXPECT_EQ(count("SHOW_MACHINE_PART_TUTORIAL"), 0) << view;
        shop->removeFromParent();
    }
}

TEST_F(ShopGuidanceTest, MissionsMarkOneTabEachAndPagePointersGoWithThePage) {
    auto& missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    missions.push_back(MissionData::missionDataForBuyingItem(EquipmentIdNetGun));
    // Two missions for the same item: its tab 4 must still carry one pointer, not two.
    missions.push_back(MissionData::missionDataForBuyingItemUpgrade(EquipmentIdNetGun, 1, MissionUpgradeTypeFirstLine));
    auto shop = openShop(ShopViewEquipment);
    for (const auto& tab : shop->tabButtons()) {
        EXPECT_EQ(tab->hasPointer(), tab->tabId() == 4) << tab->tabId();
        EXPECT_EQ(pointersOn(*tab), tab->tabId() == 4 ? 1 : 0) << tab->tabId();
    }
    // A machine with no tab in this view gets nothing.
    shop->addMissionHelperToTabWithMachineId(MachineIds(3));
    int total = 0;
    for (const auto& tab : shop->tabButtons())
        total += pointersOn(*tab);
    EXPECT_EQ(total, 1);

    // The net gun's page points at its own buy button already.
    const int onPage = pointersOn(*shop->pageContent());
    shop->addMissionHelperToPosition(engine::Vec2(10, 20));
    shop->addMissionHelperToPosition(engine::Vec2(30, 40), false);
    EXPECT_EQ(pointersOn(*shop->pageContent()), onPage + 1);
    EXPECT_EQ(pointersOn(*shop->pageBackground()), 1);
    shop->changeSubView(TabButtons(1));
    EXPECT_EQ(pointersOn(*shop->pageContent()), 0);
    EXPECT_EQ(pointersOn(*shop->pageBackground()), 0);

    auto squeezers = openShop(ShopViewSqueezers);
    squeezers->addMissionHelperToTabWithMachineId(MachineIds(2));
    // Repeating the call must not stack a second pointer on the tab.
    squeezers->addMissionHelperToTabWithMachineId(MachineIds(2));
    EXPECT_EQ(pointersOn(*squeezers->tabButtonWithMachineId(MachineIds(2))), 1);
}

TEST_F(ShopGuidanceTest, TheArrowPointsAtTheEquipmentTileUntilTheJetpackIsOwned) {
    auto layer = TutorialLayer::create();
    scene->addChild(layer.get(), 2000);
    auto shop = openShop(ShopViewMain, TabButtonNone, layer);
    ASSERT_TRUE(layer->arrowShown());
    EXPECT_EQ(layer->arrowPosition(), worldOf(shop->equipmentTile()->getContainerNode().get()));
    shop->buttonClicked(5058);
    EXPECT_FALSE(layer->arrowShown());

    // Without a buy button on the page or without a layer there is nothing to point at.
    shop->showTutorialArrowAtBuyButton();
    EXPECT_FALSE(layer->arrowShown());
    // This shop has no layer, so the call has to return without effect, and the first shop's layer
    // must stay untouched.
    auto alone = openShop(ShopViewMain);
    alone->showTutorialArrowAtEquipmentButton();
    EXPECT_FALSE(layer->arrowShown());
}

TEST_F(ShopGuidanceTest, PagesWithoutAnItemShowTheirTabOrTheMissingStore) {
    auto shop = openShop(ShopViewMain);
    shop->changeSubView(TabButtonStoreNotLoaded);
    EXPECT_EQ(shop->currentSubViewType(), ShopSubViewStoreNotLoaded);
    EXPECT_TRUE(labelsOn(*shop->pageBackground()).empty());

    shop->changeSubView(TabButtonOfferwall);
    // The placeholder is asked for directly and writes the number of the selected tab, here the
    // offerwall tab chosen just before, which gives 85.
    shop->createSubViewWithType(ShopSubViewPlaceholder);
    EXPECT_EQ(labelsOn(*shop->pageBackground()), std::vector<std::string>{"subview: 85"});

    IAPInfo::sharedInfo()->productInfoReceived = false;
    auto offline = openShop(ShopViewCurrency);
    EXPECT_EQ(offline->selectedTab(), TabButtonStoreNotLoaded);
    // The same two steps as above, now with no answer from the store: the page stays without text.
    offline->changeSubView(TabButtonOfferwall);
    offline->createSubViewWithType(ShopSubViewPlaceholder);
    EXPECT_TRUE(labelsOn(*offline->pageBackground()).empty());
}

} // namespace
