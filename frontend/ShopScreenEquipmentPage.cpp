/*
 * Builds the shop page for the equipment item behind the selected tab. The page first draws the
 * shadow, glow, picture and name, then takes one of four routes: upgrade rows for an owned item, a
 * cash purchase once the player's level is reached, a premium purchase below that level, or a bare
 * level plate. The upgrade route first fills two rows of ready-made text according to the current
 * sub view, then turns both into blocks in one shared loop. It relies on _currentSubViewType being
 * set before the page is built, and on _jetpackPurchaseGuided to block purchases during the guided
 * jetpack lesson.
 */
#include "frontend/ShopScreen.h"

#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "content/LevelProgressionInfo.h"
#include "frontend/ShopTabButton.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "ui/BuyButton.h"
#include "ui/UpgradeBlock.h"

#include <cmath>

namespace {

constexpr int kCashBuyButton = 52;
constexpr int kPremiumBuyButton = 54;
// The guidance code finds the buy button for its tutorial arrow by this same number, so both
// constants have to change together.
constexpr int kBuyButtonId = 5050;
constexpr int kLine1ButtonId = 5052;
constexpr int kLine2ButtonId = 5053;
// Centre of the glow and the picture; the shadow hangs below it. The item's name has its own
// coordinates and does not follow a change here.
const engine::Vec2 kItemAt(-240, 30);

std::string localized(const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); }

struct Shadow {
    float scaleX, scaleY, offsetY;
};

// The offset counts from kItemAt, whose y is 30: item 3 gets its shadow at -30, item 4 a much
// flatter one at -50.
Shadow shadowOf(EquipmentIds item) {
    if (item == 3 || item == 6 || item >= 9) return {0.85f, 0.95f, -60};
    return {1.0f, 0.25f, -80};
}

// Null for items without a picture of their own; the row loop then builds the block with an empty
// holder.
const char* ammunitionIcon(EquipmentIds item) {
    switch (item) {
    case EquipmentIdNetGun: return "upgrade_icon_more_ammo_netgun.png";
    case EquipmentIdTranquilizer: return "upgrade_icon_more_ammo_tranquilizer.png";
    case EquipmentIdTeslaGun: return "upgrade_icon_more_ammo_tesla.png";
    case EquipmentIdFreezerGun: return "upgrade_icon_more_ammo_freezer.png";
    case EquipmentIdTrap: return "upgrade_icon_more_ammo_trap.png";
    case EquipmentIdTeslaTrap: return "upgrade_icon_more_ammo_trap_flying.png";
    default: return nullptr;
    }
}

// One upgrade row as the page shows it.
struct Row {
    // All texts are final when the row is filled. The unit is kept apart because it follows both
    // the value and the added amount.
    const char* icon = nullptr;
    std::string title;
    int price = 0;
    CurrencyTypes currency = CurrencyTypes(0);
    std::string value, unit, added;
};

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int nearest(float value) { return int(std::round(value)); }

} // namespace

// A tab, item info or player record that is missing ends the build before anything is drawn, so
// the code further down can use all three unchecked.
void ShopScreen::_createEquipmentPage() {
    const auto tab = tabButtonWithId(_selectedTab);
    if (!tab) return;
    const EquipmentIds item = tab->equipmentId();
    const auto info = ItemsInfo::infoWithEquipmentId(item);
    const auto record = GameData::sharedData()->equipmentDataWithId(item);
    if (!info || !record) return;

    auto shadow = GNUtils::createSpriteOrBlank("shop_item_shadow.png");
    _pageContent->addChild(shadow.get());
    _addItemGlow(kItemAt, 127, 1);
    _glowRotatesSlowly = false;
    const Shadow look = shadowOf(item);
    shadow->setPosition(kItemAt.x, kItemAt.y + look.offsetY);
    shadow->setScaleX(look.scaleX);
    shadow->setScaleY(look.scaleY);
    // The picture is optional: without its frame the page still gets its name, price and buttons.
    if (auto icon = GNUtils::createSprite(info->iconFrame)) {
        icon->setPosition(kItemAt);
        icon->setScale(1.1f);
        _pageContent->addChild(icon.get());
    }
    _addPageText(info->name, TextStyleGrey, 0.6f, true, 350, engine::Vec2(-240, 164));

    // Ownership is tested before the level, because an item bought early with premium currency is
    // owned while the player is still below its unlock level.
    if (record->isOwned) {
        _addEquipmentUpgradeRows(*info, *record);
        return;
    }
    _addBoxedPanel(engine::Vec2(180, 50), 350, 268);
    const auto data = GameData::sharedData();
    // Reaching the level exactly is enough: an item with unlock level 5 is sold for cash from
    // level 5 on.
    if (data->playerLevel() >= info->unlockLevel) {
        auto button = _addBuyBlock(kCashBuyButton, kBuyButtonId, info->cashPrice, engine::Vec2(180, 40), 18);
        if (!button) return;
        if (_currentSubViewType == ShopSubViewJetpacks && isShortPrice(info->cashPrice))
            button->repositionPriceLAbelsWithDeltas(-30, 0);
        // The arrow is placed from the button's world position, which is still moving while the
        // popup scales in, so it is shown only after the opening. During the guided purchase every
        // other item on sale here gets its buy button disabled, which leaves the jetpack as the
        // one thing to buy.
        if (item == EquipmentIdJetpack) {
            if (isAnimatedIn()) showTutorialArrowAtBuyButton();
        } else if (_jetpackPurchaseGuided) {
            _disableForGuidance({kBuyButtonId});
        }
        // Only missions that ask for this very item count. The pointer sits 140 to the right of
        // the button's centre, and the highlight depends on the player's cash.
        _pointMissionsAtButton(
            {MissionTypeBuyEquipment}, false, [item](const MissionData& m) { return m._equipmentId == item; },
            button->position() + engine::Vec2(140, 0), button, data->currentCashAmount());
    } else if (info->premiumPrice >= 1) {
        // Below the unlock level a premium price of 1 or more offers the item early, and a price
        // of 0 leaves just the level plate. With a button on the page the plate moves up from 50
        // to 116 to make room.
        const engine::Vec2 at(180, -20);
        auto button = createBuybuttonWithType(ButtonGraphicTypes(kPremiumBuyButton), kBuyButtonId, info->premiumPrice, "");
        if (button) {
            button->setPosition(at);
            _addPageText(localized("TEXT_EQUIPMENT_SHOP_BUY_WITH_PREMIUM_CURRENCY"), TextStyleGrey, 0.4f, true, 310,
                         engine::Vec2(at.x, at.y + button->buttonRect.size.height * 0.5f + 18));
            if (_jetpackPurchaseGuided) _disableForGuidance({kBuyButtonId});
        }
        _addUnlockLevelPlate(116, info->unlockLevel);
    } else {
        _addUnlockLevelPlate(50, info->unlockLevel);
    }
}

// The first row follows generalLevel1 and the second generalLevel2, each with its own price and
// maximum. Index 0 stays the first line in every array below, which the mission check at the end
// depends on.
void ShopScreen::_addEquipmentUpgradeRows(const ItemsInfo& info, const GameDataForEquipment& record) {
    const EquipmentIds item = info.equipmentId;
    const int level1 = record.generalLevel1;
    const int level2 = record.generalLevel2;
    // Languages that want a space before the unit get it on harpoon and jetpack rows only;
    // ammunition and refill rows never do.
    const bool spaced = (_currentSubViewType == ShopSubViewHarpoons || _currentSubViewType == ShopSubViewJetpacks) &&
                        TextManager::sharedManager()->useSpaceAfterUnit();
    Row rows[2];
    switch (_currentSubViewType) {
    case ShopSubViewHarpoons: {
        const auto now = ItemsInfo::harpoonInfoWithId(item, level1, level2);
        // Both levels are raised in one lookup, so a row shows its own gain only as long as its
        // figures depend on its own level.
        const auto next = ItemsInfo::harpoonInfoWithId(item, level1 + 1, level2 + 1);
        // A sum of 1.5 shows as 75 and a sum of 1.64 as 82. The gain is the difference of the two
        // rounded figures, +7, so value and gain add up to what the next level shows.
        auto power = [](const HarpoonInfo& h) { return nearest(0.5f * 100 * float(h.valuePowerFactor + h.valueBase)); };
        auto length = [](const HarpoonInfo& h) { return float(h.ropeSegments + h.segmentBonus); };
        rows[0] = {"upgrade_icon_harpoon_1.png", localized("TEXT_EQUIPMENT_SHOP_HARPOON_UPGRADE_1"),
                   ItemsInfo::generalUpgrade1PriceForItemId(item, level1), CurrencyTypes(0),
                   GNUtils::sprintf("%d", power(*now)), "%", GNUtils::sprintf("+%d", power(*next) - power(*now))};
        const std::string feet = localized("TEXT_SHOP_EQUIPMENT_PROPERTY_FEET");
        // Length is doubled and cut toward zero, and the gain is cut from the doubled difference:
        // going from 10 to 12.25 shows 20 and +4.
        rows[1] = {"upgrade_icon_harpoon_2.png", localized("TEXT_EQUIPMENT_SHOP_HARPOON_UPGRADE_2"),
                   ItemsInfo::generalUpgrade2PriceForItemId(item, level2), CurrencyTypes(0),
                   GNUtils::sprintf("%d", int(std::trunc(2 * length(*now)))), feet,
                   GNUtils::sprintf("+%d", int(std::trunc(2 * (length(*next) - length(*now)))))};
        break;
    }
    case ShopSubViewJetpacks: {
        // Only EquipmentIdJetpack reads the first table; any other item on this sub view reads the
        // city one.
        auto jetpack = [item](int l1, int l2) {
            return item == EquipmentIdJetpack ? ItemsInfo::jetpackInfoWithGeneralLevel1(l1, l2)
                                              : ItemsInfo::jetpackCityInfoWithGeneralLevel1(l1, l2);
        };
        const auto now = jetpack(level1, level2);
        const auto next = jetpack(level1 + 1, level2 + 1);
        // Both in per cent of what the jetpack does now.
        const int power = nearest(now->thrustBonus / now->thrustBonus * 100);
        const int flight = nearest(now->fuel / now->fuel * 100);
        // The current level is the yardstick, so the value reads 100 and only the gain tells
        // upgrades apart: thrust going from 2.0 to 2.3 shows +15.
        rows[0] = {"upgrade_icon_jetpack_power.png", localized("TEXT_EQUIPMENT_SHOP_JETPACK_UPGRADE_1"),
                   ItemsInfo::generalUpgrade1PriceForItemId(item, level1), CurrencyTypes(0),
                   GNUtils::sprintf("%d", power), "%",
                   GNUtils::sprintf("+%d", int(std::trunc(nearest(next->thrustBonus / now->thrustBonus * 100) - power)))};
        rows[1] = {"upgrade_icon_jetpack_flytime.png", localized("TEXT_EQUIPMENT_SHOP_JETPACK_UPGRADE_2"),
                   ItemsInfo::generalUpgrade2PriceForItemId(item, level2), CurrencyTypes(0),
                   GNUtils::sprintf("%d", flight), "%",
                   GNUtils::sprintf("+%d", int(std::trunc(nearest(next->fuel / now->fuel * 100) - flight)))};
        break;
    }
    default: {
        // Guns, traps and any sub view without a case of its own end here. Unlike the rows above,
        // the currency is looked up for each level. With 5 per level on a base of 10, level 3
        // shows 25 and +5.
        const bool traps = _currentSubViewType == ShopSubViewTraps;
        rows[0] = {ammunitionIcon(item),
                   localized(traps ? "TEXT_EQUIPMENT_SHOP_BOOSTER_UPGRADE_1_TRAPS" : "TEXT_EQUIPMENT_SHOP_BOOSTER_UPGRADE_1_AMMO"),
                   ItemsInfo::ammoUpgradePriceForItemId(item, level1),
                   ItemsInfo::ammoUpgradeCurrencyTypeForItemId(item, level1),
                   GNUtils::sprintf("%d", level1 * info.ammoPerLevel + info.baseAmmo), "",
                   GNUtils::sprintf("+%d", info.ammoPerLevel)};
        // Intervals are divided by 60 to give minutes. The minus sign is part of the text, since
        // this upgrade shortens the wait: 600 going to 480 shows 10 and -2.
        const float interval = ItemsInfo::refillIntervalForItemId(item, level2);
        const float nextInterval = ItemsInfo::refillIntervalForItemId(item, level2 + 1);
        rows[1] = {"upgrade_icon_ammo_refill.png", localized("TEXT_EQUIPMENT_SHOP_BOOSTER_UPGRADE_2"),
                   ItemsInfo::refillTimeUpgradePriceForItemId(item, level2),
                   ItemsInfo::refillTimeUpgradeCurrencyTypeForItemId(item, level2),
                   GNUtils::sprintf("%d", nearest(interval / 60)), localized("TEXT_SHOP_EQUIPMENT_PROPERTY_MINUTES"),
                   GNUtils::sprintf("-%d", nearest((interval - nextInterval) / 60))};
        break;
    }
    }

    const engine::Vec2 positions[2] = {{180, 130}, {180, -30}};
    const int ids[2] = {kLine1ButtonId, kLine2ButtonId};
    const int levels[2] = {level1, level2};
    const int maxima[2] = {info.upgrade1Max, info.upgrade2Max};
    std::shared_ptr<UpgradeBlock> blocks[2];
    for (int i = 0; i < 2; ++i) {
        Row& row = rows[i];
        // The space becomes part of the unit, so value and gain both get it. An empty unit is left
        // empty, or a lone space would trail the number.
        if (spaced && !row.unit.empty()) row.unit = GNUtils::sprintf(" %s", row.unit.c_str());
        auto holder = GNUtils::createSpriteOrBlank("empty_popup.png");
        holder->setAnchorPoint(engine::Vec2(0, 0));
        if (row.icon)
            if (auto icon = GNUtils::createSprite(row.icon)) holder->addChild(icon.get());
        blocks[i] = createUpgradeBlockToPosition(positions[i], ids[i], holder, row.title, levels[i], maxima[i],
                                                 row.currency);
        // A row that cannot be built is skipped without stopping the other, which is why the later
        // loops test each block again.
        if (!blocks[i] || !blocks[i]->buyButton()) continue;
        const auto& button = blocks[i]->buyButton();
        button->updatePrice(row.price);
        if (isShortPrice(row.price)) button->repositionPriceLAbelsWithDeltas(-15, 0);
        blocks[i]->updateCurrentPropertyString(row.value, row.unit);
        // With a maximum of 5, level 4 still shows a gain, while level 5 shows none and puts the
        // button in its maximum state.
        if (levels[i] < maxima[i])
            blocks[i]->updateAddedPropertyString(row.added, row.unit);
        else
            button->updateToMaxLevel();
    }
    // The record's choice level is also the level from which the item's upgrades are sold.
    const int upgradeUnlockLevel = info.choiceLevel;
    // Comes after the rows are filled, so the level notice has the last word over a price or
    // maximum state set there.
    if (GameData::sharedData()->playerLevel() < upgradeUnlockLevel)
        for (const auto& block : blocks)
            if (block && block->buyButton()) block->buyButton()->updateToUnlockedAtLevel(upgradeUnlockLevel);
    if (_jetpackPurchaseGuided) _disableForGuidance({kLine1ButtonId, kLine2ButtonId});
    // Both rows are cleared before the missions are read, so a row that no open mission asks for
    // ends up without icon and highlight.
    for (const auto& block : blocks) {
        if (!block) continue;
        block->hideMissionHelperIcon();
        stopHighlightingButtonWithButtonItem(block->buyButton());
    }
    const int cash = GameData::sharedData()->currentCashAmount();
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission || mission->_missionType != MissionTypeUpgradeEquipment || mission->_equipmentId != item ||
            mission->_currentScore >= mission->_targetCount)
            continue;
        // Every upgrade type other than the first line falls to the second row.
        const auto& block = blocks[mission->_upgradeType == MissionUpgradeTypeFirstLine ? 0 : 1];
        if (!block) continue;
        block->showMissionHelperIcon();
        if (block->buyButton() && cash >= block->buyButton()->price) highlightButtonWithButtonItem(block->buyButton());
    }
}
