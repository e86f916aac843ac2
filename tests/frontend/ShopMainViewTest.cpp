/*
 * Checks the shop's main view, whose six tiles lead to the other views. Scene, player level, store
 * state and missions are set first, and the view is then opened and its tiles compared with them.
 * Three things are covered: which tiles can be used or seen, where they sit and what they open,
 * and where missions put their pointers. The helpers judge a tile by its looks as well as by its
 * disabled flag, so that the two cannot drift apart.
 */
#include "tests/frontend/ShopFixture.h"

#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/TextContainer.h"
#include "content/MissionData.h"
#include "frontend/ShopSelectButton.h"
#include "platform/IAPWrapper.h"
#include "state/GameData.h"
#include "tests/support/Pictures.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"

#include <optional>

namespace {

// Mission pointers directly under a node, at their positions.
std::vector<engine::Vec2> pointersIn(const engine::Node& parent) {
    // The positions come back in child order, and the tests compare whole vectors, so the order in
    // which pointers are added matters.
    std::vector<engine::Vec2> at;
    for (const engine::Node* child : parent.children())
        if (auto sprite = dynamic_cast<const engine::Sprite*>(child);
            sprite && sprite->frameName() == "mission_pointer_icon_popup.png")
            at.push_back(sprite->position());
    return at;
}

class ShopMainViewTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        SceneInfo::sharedInfo()->shownScene = SceneIdKiosk;
        // High enough for the drones tile, which is still closed at level 6.
        GameData::sharedData()->setPlayerLevel(10);
        storeCanSell(true);
    }
    // The wrapper is fetched first so that it exists before its status is overwritten. The flag is
    // static and outlives a test, which is why SetUp sets it again each time.
    static void storeCanSell(bool can) {
        gn::IAPWrapper::sharedWrapper();
        gn::IAPWrapper::Status::queryReady = can;
    }
    // The grey face, the pictures at 60 % and the title at 30 %; every piece must agree.
    static bool looksDisabled(const GNButtonData& tile) {
        // The cast is unchecked, so pass only tiles whose node is a ShopSelectButton.
        const auto button = std::static_pointer_cast<ShopSelectButton>(tile.getButtonNode());
        const bool grey = button->colourBackground()->piece(4)->colour() == engine::Color3B(40, 40, 40);
        // Gives no value for a picture the tile lacks, so that it is left out of the comparison
        // instead of counting as undimmed.
        const auto dimmed = [](const std::shared_ptr<engine::Sprite>& picture, uint8_t dim) {
            return picture ? std::optional<bool>(picture->opacity() == dim) : std::nullopt;
        };
        // A title has either kind of label, and the one that exists is measured.
        const auto label = button->title()->ttfLabel() ? button->title()->ttfLabel() : button->title()->bitmapLabel();
        // Opacity runs from 0 to 255: 60 % is 153, and 30 % is 76.5, cut to 76.
        const std::optional<bool> pieces[] = {dimmed(button->icon(), 153), dimmed(button->secondPicture(), 153),
                                              label ? std::optional<bool>(label->opacity() == 76) : std::nullopt};
        for (const auto& piece : pieces) {
            if (piece) {
                // Works in both directions: a dimmed piece on a coloured face fails just like a
                // bright piece on a grey one.
                EXPECT_EQ(*piece, grey) << "a tile greyed only in part";
            }
        }
        return grey;
    }
    // Disabled and greyed, or usable and not.
    static void expectUsable(const std::shared_ptr<GNButtonData>& tile, bool usable, const char* name) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next tile.
        ASSERT_TRUE(tile) << name;
        EXPECT_EQ(tile->isDisabled(), !usable) << name;
        EXPECT_EQ(looksDisabled(*tile), !usable) << name;
    }
};

TEST_F(ShopMainViewTest, TilesFollowTheSceneThePlayerLevelAndTheStore) {
    struct Case {
        const char* name;
        SceneIds scene;
        int level;
        bool storeSells;
        bool squeezers, drones, currency;
    };
    // Each row after the first changes one condition of the kiosk row: the map closes the
    // squeezers, level 6 closes the drones, and a store that cannot sell takes away both currency
    // tiles.
    const Case cases[] = {
        {"kiosk", SceneIdKiosk, 7, true, true, true, true},
        {"map", SceneIdWorldMap, 7, true, false, true, true},
        {"level 6", SceneIdKiosk, 6, true, true, false, true},
        {"store off", SceneIdKiosk, 7, false, true, true, false},
    };
    for (const Case& c : cases) {
        SceneInfo::sharedInfo()->shownScene = c.scene;
        GameData::sharedData()->setPlayerLevel(c.level);
        storeCanSell(c.storeSells);
        auto shop = openShop(ShopViewMain);
        ASSERT_TRUE(shop);
        expectUsable(shop->squeezersTile(), c.squeezers, c.name);
        expectUsable(shop->dronesTile(), c.drones, c.name);
        expectUsable(shop->equipmentTile(), true, c.name);
        expectUsable(shop->accessoriesTile(), true, c.name);
        // Currency tiles disappear when the store cannot sell, whereas the squeezers tile is
        // greyed but stays visible.
        EXPECT_EQ(shop->premiumTile()->getContainerNode()->isVisible(), c.currency) << c.name;
        EXPECT_EQ(shop->coinsTile()->getContainerNode()->isVisible(), c.currency) << c.name;
        EXPECT_TRUE(shop->squeezersTile()->getContainerNode()->isVisible()) << c.name;
        shop->removeFromParent();
    }
}

TEST_F(ShopMainViewTest, TilesSitInTwoRowsAndOpenTheirViews) {
    auto shop = openShop(ShopViewMain);
    struct Tile {
        std::shared_ptr<GNButtonData> button;
        engine::Vec2 at;
        int id;
        ShopViews opens;
    };
    // Columns are 270 apart and the two rows 238 apart, from 75 down to -163.
    const Tile tiles[] = {
        {shop->equipmentTile(), {-270, 75}, 5058, ShopViewEquipment},
        {shop->accessoriesTile(), {0, 75}, 5063, ShopViewAccessories},
        {shop->dronesTile(), {270, 75}, 5062, ShopViewDrones},
        {shop->squeezersTile(), {-270, -163}, 5064, ShopViewSqueezers},
        {shop->premiumTile(), {0, -163}, 5060, ShopViewPremiumCurrency},
        {shop->coinsTile(), {270, -163}, 5061, ShopViewCoins},
    };
    for (const Tile& tile : tiles) {
        EXPECT_EQ(tile.button->getContainerNode()->position(), tile.at) << tile.id;
        EXPECT_EQ(tile.button->buttonId, tile.id);
        // The lookup by id must return the very same button object, not an equal one.
        EXPECT_EQ(shop->buttonWithId(tile.id), tile.button);
    }
    for (const Tile& tile : tiles) {
        // Every click leaves the main view, so it is opened again before the next tile is pressed.
        shop->changeView(ShopViewMain);
        shop->buttonClicked(tile.id);
        EXPECT_EQ(shop->currentView(), tile.opens) << tile.id;
    }
}

TEST_F(ShopMainViewTest, MissionsPutPointersOnTheirTiles) {
    // Taken by reference, so the missions are added to the shared list that the shop reads, not to
    // a copy.
    auto& missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    missions.push_back(MissionData::missionDataForBuyingMachine(MachineIds(2)));
    missions.push_back(MissionData::missionDataForBuyingMachine(MachineIds(3)));
    missions.push_back(MissionData::missionDataForBuyingDroidWithCount(1));
    auto done = MissionData::missionDataForBuyingItem(EquipmentIdNetGun);
    done->_isCompleted = true;
    missions.push_back(done);
    auto shop = openShop(ShopViewMain);
    // Two on the squeezers tile, one on the drones tile, none for the finished mission.
    const std::vector<engine::Vec2> expected = {{-180, -91}, {-180, -91}, {360, 147}};
    // A pointer sits 90 to the right of its tile's position and 72 above it: the squeezers at
    // (-270, -163) give (-180, -91), the drones at (270, 75) give (360, 147). Two missions for one
    // tile put two pointers on the same spot.
    EXPECT_EQ(pointersIn(*shop->pageBackground()), expected);
    EXPECT_FALSE(shop->jetpackPurchaseGuided());
}

TEST_F(ShopMainViewTest, AJetpackMissionLeavesOnlyTheEquipmentTilePulsing) {
    LevelProgressionInfo::sharedInfo()->currentMissionArray().push_back(
        MissionData::missionDataForBuyingItem(EquipmentIdJetpack));
    auto shop = openShop(ShopViewMain);
    EXPECT_TRUE(shop->jetpackPurchaseGuided());
    // The equipment tile at (-270, 75) with the same offset of 90 and 72.
    EXPECT_EQ(pointersIn(*shop->pageBackground()), std::vector<engine::Vec2>{engine::Vec2(-180, 147)});
    expectUsable(shop->equipmentTile(), true, "equipment");
    EXPECT_TRUE(shop->equipmentTile()->isHighlighted());
    // Level 10, the kiosk and a selling store would leave all of these usable, so only the jetpack
    // mission can be what disables them.
    for (const auto& tile : {shop->accessoriesTile(), shop->dronesTile(), shop->squeezersTile(), shop->premiumTile(),
                             shop->coinsTile()})
        expectUsable(tile, false, "other");
}

TEST_F(ShopMainViewTest, MainViewLeavesAPicture) {
    LevelProgressionInfo::sharedInfo()->currentMissionArray().push_back(
        MissionData::missionDataForBuyingMachine(MachineIds(2)));
    auto shop = openShop(ShopViewMain);
    ASSERT_TRUE(harness.renderPNG(picturePath("shop-main-view")));
    // The tiles sit inside the popup's frame, the first row above the second.
    const engine::Vec2 equipment = worldOf(shop->equipmentTile()->getContainerNode().get());
    const engine::Vec2 squeezers = worldOf(shop->squeezersTile()->getContainerNode().get());
    EXPECT_FLOAT_EQ(equipment.x, squeezers.x);
    // The rows are 75 - (-163) = 238 apart in the popup's own units, and the popup's scale turns
    // that into world units.
    EXPECT_NEAR(equipment.y - squeezers.y, 238 * shop->popupScale(), 0.5f);
}

} // namespace
