/*
 * Lays out the shop's main view as six tiles and then disables, hides or marks them by scene,
 * store, missions and player level. One table drives everything: its positions serve the tiles as
 * well as the mission pointers, and its order serves as the index for all later steps. The
 * missions are read before the last step because they may switch on _jetpackPurchaseGuided, which
 * decides the tiles left usable and is read again by the item pages.
 */
#include "frontend/ShopScreen.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "content/EquipmentIds.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "frontend/ShopSelectButton.h"
#include "services/IAPHelper.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
constexpr float kTileTouchWidth = 248;
constexpr float kTileTouchHeight = 216;
// Counted from the tile's centre: the first tile at (-270, 75) gets its pointer at (-180, 147).
const engine::Vec2 kTilePointerOffset(90, 72);
// Drones are sold from this player level on.
constexpr int kDronesFromLevel = 7;

struct TileRow {
    ShopViews view;
    engine::Vec2 position;
    int buttonId;
    // Names the screen's field that keeps the tile's button, so one loop can fill six different
    // fields.
    std::shared_ptr<GNButtonData> ShopScreen::*member;
};

} // namespace

void ShopScreen::createMainViewContent() {
    // The row order is fixed by the bare indexes used below. The id 5058 is also the one the
    // tutorial arrow looks for.
    const TileRow rows[] = {
        {ShopViewEquipment, {-270, 75}, 5058, &ShopScreen::_equipmentTile},
        {ShopViewAccessories, {0, 75}, 5063, &ShopScreen::_accessoriesTile},
        {ShopViewDrones, {270, 75}, 5062, &ShopScreen::_dronesTile},
        {ShopViewSqueezers, {-270, -163}, 5064, &ShopScreen::_squeezersTile},
        {ShopViewPremiumCurrency, {0, -163}, 5060, &ShopScreen::_premiumTile},
        {ShopViewCoins, {270, -163}, 5061, &ShopScreen::_coinsTile},
    };
    std::shared_ptr<ShopSelectButton> tiles[6];
    for (int i = 0; i < 6; ++i) {
        const TileRow& row = rows[i];
        auto holder = GNUtils::createSprite(kEmptyFrame, engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
        tiles[i] = ShopSelectButton::createWithItemId(row.view);
        // A tile that fails leaves its entry null and the others are still built, hence the checks
        // below.
        if (!holder || !tiles[i]) continue;
        _pageBackground->addChild(holder.get());
        holder->addChild(tiles[i].get());
        holder->setPosition(row.position);
        auto button = GNButtonData::create();
        button->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(kTileTouchWidth, kTileTouchHeight), holder,
                                     tiles[i], row.buttonId, 0);
        this->*row.member = button;
        addButtonData(button);
        buttonActionHandling(button);
    }
    // Touch button and drawn tile are separate objects, and both have to be disabled.
    auto disable = [&](int index) {
        if (const auto& button = this->*rows[index].member) button->disableButton();
        if (tiles[index]) tiles[index]->disableButton();
    };
    // Machines are built in the kiosk only.
    if (SceneInfo::sharedInfo()->shownScene != SceneIdKiosk) disable(3);
    // Without purchases the two currency tiles lose their buttons' visibility instead of being
    // disabled.
    if (!IAPHelper::sharedHelper()->purchasesPossible())
        for (int index : {4, 5})
            if (const auto& button = this->*rows[index].member) button->setVisible(false);

    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission || mission->_isCompleted || mission->_currentScore >= mission->_targetCount) continue;
        int tile = -1;
        switch (mission->_missionType) {
        case MissionTypeBuyEquipment:
        case MissionTypeUpgradeEquipment: tile = 0; break;
        case MissionTypeUpgradeMachine:
        case MissionTypeBuyMachine: tile = 3; break;
        case MissionTypeBuyAccessory: tile = 1; break;
        case MissionTypeBuyDroids: tile = 2; break;
        // This continue belongs to the mission loop, so the index -1 never reaches the table.
        default: continue;
        }
        addMissionHelperToPosition(rows[tile].position + kTilePointerOffset, false);
        if (mission->_missionType == MissionTypeBuyEquipment && mission->_equipmentId == EquipmentIdJetpack)
            _jetpackPurchaseGuided = true;
    }

    // The guided purchase leaves only the equipment tile usable. That covers the drones as well,
    // so their level is checked only otherwise: level 6 disables the tile, level 7 does not.
    if (_jetpackPurchaseGuided) {
        if (_equipmentTile) _equipmentTile->highlightButton();
        for (int index = 1; index < 6; ++index)
            disable(index);
    } else if (GameData::sharedData()->playerLevel() < kDronesFromLevel) {
        disable(2);
    }
}
