/*
 * Builds one tab of the strip and keeps its look in step with the selection and the player's
 * progress. initWithItemId turns the tab id into a page type plus an equipment, accessory or
 * machine id, and init then creates the shared layers and calls the builder for that type.
 * Builders create the nodes for several states at once; subViewUpdated sets the selected or
 * unselected look and calls the matching refresh, which hides the state nodes and shows the ones
 * that apply. The static lookups at the end translate between tab ids and item ids.
 */
#include "frontend/ShopTabButton.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMachine.h"
#include "ui/ScalableBgSprite.h"
#include "ui/UpgradeProgressBar.h"
#include "ui/detail/NodeVisibility.h"

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
// Marks a tab without equipment. It is tested before each lookup by equipment id, so that this
// value never reaches ItemsInfo or GameData.
constexpr EquipmentIds kNoEquipment = static_cast<EquipmentIds>(-2);
constexpr int kMachineTabOffset = 45;

// Tab frame, in points; the plate with the price or the unlock level sits at kPlateY.
constexpr float kFrameWidth = 178;
constexpr float kFrameHeight = 164;
constexpr float kFrameCorner = 50;
constexpr float kPlateY = -38;
constexpr float kLabelX = 29;
constexpr float kLikeUsLabelX = 22;
constexpr float kIconX = 51;
constexpr float kPriceScale = 0.3f;
const engine::Vec2 kIconHolderRest(0, 20);
const engine::Vec2 kSqueezerIconHolderRest(0, -10);
const engine::Vec2 kShineRest(0, 33);
const engine::Vec2 kShadowOffset(3, -4);
// Selected tabs sink by this much, in points.
const engine::Vec2 kPressedDrop(0, -3);
// Opacities run to 255: 51 is about 20 percent, 25 about 10 and 178 about 70.
constexpr uint8_t kShadowOpacity = 51;
constexpr uint8_t kLockedShadowOpacity = 25;
constexpr uint8_t kLockedIconOpacity = 178;
constexpr float kSelectedShineOpacity = 0;
constexpr float kUnselectedShineOpacity = 0.15f;
const engine::Color3B kSelectedColour(70, 70, 66);
const engine::Color3B kUnselectedColour(76, 76, 71);
const engine::Color3B kPlateColour(46, 46, 43);
const engine::Color3B kBlack(0, 0, 0);

// The accessory of each tab from 16 on.
constexpr AccessoryIds kAccessoryOfTab[] = {
    AccessoryIds(4),  AccessoryIds(3),  AccessoryIds(5),  AccessoryIds(6),  AccessoryIds(7),  AccessoryIds(8),
    AccessoryIds(9),  AccessoryIds(10), AccessoryIds(11), AccessoryIds(12), AccessoryIds(13), AccessoryIds(14),
    AccessoryIds(15), AccessoryIds(16), AccessoryIds(17), AccessoryIds(18), AccessoryIds(19), AccessoryIds(20),
    AccessoryIds(21), AccessoryIds(22), AccessoryIds(23), AccessoryIds(25), AccessoryIds(24), AccessoryIds(26),
    AccessoryIds(27), AccessoryIds(28), AccessoryIds(29), AccessoryIds(1),  AccessoryIds(2),
};


std::shared_ptr<ScalableBgSprite> background(const char* family, float width, float height, float corner) {
    return ScalableBgSprite::createWithEmptySpriteName(kEmptyFrame, family, width, height, corner, 0);
}

// One flag is enough to keep an accessory off sale. The like-us accessory is exempt whatever its
// flags say, because it shows its own text and icon where others have a price.
bool notForSale(const AccessoryInfo& info) {
    return info.accessoryId != ShopTabButton::kLikeUsAccessory && (info.hidden || info.rewardOnly || info.giftOnly);
}

std::string unlockTextForLevel(int level) {
    return GNUtils::textWithNumber(TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_UNLOCKS_AT_LEVEL"),
                                   level);
}

} // namespace

std::shared_ptr<ShopTabButton> ShopTabButton::createWithItemId(TabButtons tab) {
    std::shared_ptr<ShopTabButton> button = gn_vantic_allocator<ShopTabButton>::alloc();
    if (!button->initWithItemId(tab)) return {};
    return button;
}

// The ids and the page type have to be set before init, which chooses its builder and its levels
// from them. A tab id outside all ranges keeps ShopSubViewNone and kNoEquipment and is built as an
// equipment tab with an empty picture and a price of 0.
bool ShopTabButton::initWithItemId(TabButtons tab) {
    _tabId = tab;
    _equipmentId = kNoEquipment;
    _subViewType = ShopSubViewNone;
    struct EquipmentTab {
        ShopSubViewTypes type;
        EquipmentIds equipment;
    };
    // Rows are in tab order, since a row is found by the tab id minus TabButtonFirstEquipment. The
    // freezer gun is the ninth row, behind the traps, and tabButtonIdWithEquipmentId gives it tab
    // 9; the two have to be changed together.
    static constexpr EquipmentTab kEquipmentTabs[] = {
        {ShopSubViewHarpoons, EquipmentIdHarpoon1}, {ShopSubViewHarpoons, EquipmentIdHarpoon2},
        {ShopSubViewHarpoons, EquipmentIdHarpoon3}, {ShopSubViewGuns, EquipmentIdNetGun},
        {ShopSubViewGuns, EquipmentIdTranquilizer}, {ShopSubViewGuns, EquipmentIdTeslaGun},
        {ShopSubViewTraps, EquipmentIdTrap},        {ShopSubViewTraps, EquipmentIdTeslaTrap},
        {ShopSubViewGuns, EquipmentIdFreezerGun},   {ShopSubViewJetpacks, EquipmentIdJetpack},
        {ShopSubViewJetpacks, EquipmentIdCityJetpack},
    };
    if (tab >= TabButtonFirstEquipment && tab <= TabButtonLastEquipment) {
        const EquipmentTab& row = kEquipmentTabs[tab - TabButtonFirstEquipment];
        _subViewType = row.type;
        _equipmentId = row.equipment;
    } else if (tab >= TabButtonFirstAccessory && tab <= TabButtonAccessoryRobber) {
        _subViewType = ShopSubViewAccessories;
        // The accessory ids do not follow the tab order, so a table is needed: the first accessory
        // tab gives 4, the second 3, the third 5. The table must have an entry for each tab up to
        // TabButtonAccessoryRobber.
        _accessoryId = kAccessoryOfTab[tab - TabButtonFirstAccessory];
    } else if (tab >= TabButtonFirstSqueezer && tab <= TabButtonLastSqueezer) {
        _subViewType = ShopSubViewSqueezers;
        _machineId = machineIdWithTabId(tab);
    } else if (tab == TabButtonOfferwall) {
        _subViewType = ShopSubViewPlaceholder;
    }
    return init();
}

bool ShopTabButton::init() {
    // The engine's frame init calls init again: take the frame by hand.
    engine::Frame* frame = engine::FrameCache::shared().frame(kEmptyFrame);
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));

    _contentNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _contentNode->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_contentNode);
    _colourBackground = background("tab_button_color", kFrameWidth, kFrameHeight, kFrameCorner);
    _border = background("tab_button_border", kFrameWidth, kFrameHeight, kFrameCorner);
    _pressedBorder = background("tab_button_pressed_border", kFrameWidth, kFrameHeight, kFrameCorner);
    for (const auto& layer : {_colourBackground, _border, _pressedBorder})
        if (layer) _contentNode->addChild(layer.get());
    if (_pressedBorder) _pressedBorder->setVisible(false);

    // The rest position is kept apart from the node's own, so that the pressed drop is added to a
    // fixed point and does not build up: selected, the holder goes from (0, 20) to (0, 17), and
    // unselected it returns to (0, 20).
    _iconHolderRestPosition = kIconHolderRest;
    _iconHolder = GNUtils::createSprite(kEmptyFrame, kIconHolderRest, 1, engine::Vec2(0, 0));
    if (_iconHolder) addChild(_iconHolder);

    _shine = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _shineRestPosition = kShineRest;
    _shine->setPosition(kShineRest);
    addChild(_shine);
    _shineBackground = background("tab_button_shine", 142, 128, 24);
    if (_shineBackground) {
        _shineBackground->updateDimensionsWithWidth(154, 74);
        _shineBackground->updateOpacity(0.25f);
        _shine->addChild(_shineBackground.get());
    }

    _numberPlate = background("shop_number_bg", 122, 28, 10);
    if (_numberPlate) {
        _numberPlate->setPosition(0, kPlateY);
        _contentNode->addChild(_numberPlate.get());
    }

    int currentLevel = 0;
    int maxLevel = 1;
    const std::shared_ptr<GameData> data = GameData::sharedData();
    if (_equipmentId != kNoEquipment) {
        const auto info = ItemsInfo::infoWithEquipmentId(_equipmentId);
        const auto record = data->equipmentDataWithId(_equipmentId);
        // Equipment has two upgrade tracks shown as one bar: levels 2 and 1 with maxima of 5 and 5
        // give 3 of 10. Without a record the level is 0.
        currentLevel = record ? record->generalLevel1 + record->generalLevel2 : 0;
        maxLevel = info ? info->upgrade1Max + info->upgrade2Max : 1;
    } else if (_machineId != MachineIdNone) {
        // The current level stays 0 for a machine here; _refreshSqueezer fills it in.
        const auto info = MachineInfo::infoWithMachineId(_machineId, 0, 0);
        maxLevel = info ? info->maxUpgradeLevel : 1;
    }
    _upgradeStars = UpgradeProgressBar::createWithCurrentLevel(currentLevel, maxLevel, 150);
    if (_upgradeStars) {
        _upgradeStars->setPosition(0, kPlateY);
        _upgradeStars->setScale(0.8f);
        _upgradeStars->setVisible(false);
        _contentNode->addChild(_upgradeStars.get());
    }

    if (_subViewType == ShopSubViewSqueezers)
        _buildSqueezerElements();
    else if (_subViewType == ShopSubViewAccessories)
        _buildAccessoryElements();
    else
        _buildEquipmentElements();
    return true;
}

// The shadow is the same frame in black, shifted by _shadowOffset and added before the icon so
// that it lies beneath. The offset is stored because _refreshSqueezer places the shadow anew for
// each product.
void ShopTabButton::_addIconAndShadow(const std::string& frame, float scale) {
    _shadowOffset = kShadowOffset;
    _shadow = GNUtils::createSprite(frame, kShadowOffset, scale);
    if (_shadow) {
        _shadow->setOpacity(kShadowOpacity);
        _shadow->setColour(kBlack);
        if (_iconHolder) _iconHolder->addChild(_shadow.get());
    }
    _icon = GNUtils::createSprite(frame, engine::Vec2(0, 0), scale);
    if (_icon && _iconHolder) _iconHolder->addChild(_icon.get());
}

void ShopTabButton::_addPriceLabel(int price, float x) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", DravikMathUtil::numberFormatWithCommas(price)));
    if (!label) return;
    label->setPosition(x, kPlateY);
    // With an anchor x of 1 the label ends at x, so a longer price grows to the left, away from
    // the currency icon at kIconX.
    label->setAnchorPoint(engine::Vec2(1, 0.4f));
    label->setScale(kPriceScale);
    addChild(label.get());
    _priceLabel = label;
}

void ShopTabButton::_addUnlockText(const std::string& text, float x) {
    _unlockText = TextContainer::create(text, TextStyleGrey, 0.3f, true, 82, engine::TextHAlign::Right,
                                        engine::TextVAlign::Center);
    if (!_unlockText) return;
    _unlockText->setPosition(x, kPlateY);
    addChild(_unlockText.get());
}

void ShopTabButton::_buildSqueezerElements() {
    const auto info = MachineInfo::infoWithMachineId(_machineId, 0, 0);
    // The picture depends on the product level, so both sprites start on the empty frame and
    // _refreshSqueezer gives them the product's icon.
    _addIconAndShadow(kEmptyFrame, 0.6f);
    // The stored rest position changes along with the node; otherwise the next subViewUpdated
    // would put the holder back at 20 instead of -10.
    _iconHolderRestPosition = kSqueezerIconHolderRest;
    if (_iconHolder) _iconHolder->setPosition(kSqueezerIconHolderRest);
    _lockIcon = GNUtils::createSprite("popup_lock_icon.png", engine::Vec2(kIconX, kPlateY + 4), 0.5f);
    if (_lockIcon) _contentNode->addChild(_lockIcon.get());
    _currencyIcon = GNUtils::createSprite("cash_amount_icon_currency.png", engine::Vec2(kIconX, kPlateY + 1), 0.6f);
    if (_currencyIcon) addChild(_currencyIcon.get());
    _addPriceLabel(MachineInfo::buildCostWithId(_machineId), kLabelX);
    _addUnlockText(unlockTextForLevel(info ? info->unlockLevel : 0), kLabelX);
}

// Prepares one of three plates: a hidden one for an accessory not for sale, the like-us text with
// its icon, or a price with the icon of its currency.
void ShopTabButton::_buildAccessoryElements() {
    const auto info = ItemsInfo::accessoryInfoWithId(_accessoryId);
    _addIconAndShadow(info && !info->tabFrame.empty() ? info->tabFrame : kEmptyFrame, 1.0f);
    _checkMark = GNUtils::createSprite("popup_check_icon.png", engine::Vec2(0, kPlateY - 2), 0.8f);
    if (_checkMark) _contentNode->addChild(_checkMark.get());
    _lockIcon = GNUtils::createSprite("popup_lock_icon.png", engine::Vec2(kIconX, kPlateY + 4), 0.5f);
    if (_lockIcon) _contentNode->addChild(_lockIcon.get());

    float unlockX = kLabelX;
    if (info && notForSale(*info)) {
        if (_numberPlate) _numberPlate->setVisible(false);
    } else if (_accessoryId == ShopTabButton::kLikeUsAccessory) {
        auto text = TextContainer::create(TextManager::sharedManager()->localizedStringForKey(
                                              "TEXT_UI_LIKE_US_ON_FACEBOOK"),
                                          TextStyleDefault, 0.3f, true, 82, engine::TextHAlign::Right,
                                          engine::TextVAlign::Center);
        if (text) {
            text->setPosition(kLikeUsLabelX, kPlateY);
            addChild(text.get());
            // Kept as the price label, so that _refreshAccessory shows and hides this text just as
            // it does a price.
            _priceLabel = text;
        }
        _likeUsIcon = GNUtils::createSprite("popup_facebook_icon.png", engine::Vec2(45, kPlateY + 1), 0.7f);
        if (_likeUsIcon) addChild(_likeUsIcon.get());
        unlockX = kLikeUsLabelX;
    } else {
        const bool premium = info && info->currency == CurrencyTypePremium;
        _currencyIcon = GNUtils::createSprite(premium ? "premium_amount_icon_currency.png"
                                                      : "cash_amount_icon_currency.png",
                                              engine::Vec2(kIconX, kPlateY + 1), 0.6f);
        if (_currencyIcon) addChild(_currencyIcon.get());
        _addPriceLabel(info ? info->price : 0, kLabelX);
    }
    _addUnlockText("", unlockX);
}

// Also serves the tabs that are neither squeezers nor accessories, such as the offerwall. These
// have no info, so they get the empty frame, a price of 0 and an unlock level of 0.
void ShopTabButton::_buildEquipmentElements() {
    const auto info = _equipmentId != kNoEquipment ? ItemsInfo::infoWithEquipmentId(_equipmentId) : nullptr;
    _addIconAndShadow(info ? info->iconFrame : kEmptyFrame, 0.5f);
    _lockIcon = GNUtils::createSprite("popup_lock_icon.png", engine::Vec2(kIconX, kPlateY + 4), 0.5f);
    if (_lockIcon) _contentNode->addChild(_lockIcon.get());
    _currencyIcon = GNUtils::createSprite("popup_coin_icon.png", engine::Vec2(kIconX, kPlateY + 1), 0.6f);
    if (_currencyIcon) _contentNode->addChild(_currencyIcon.get());
    _addPriceLabel(info ? info->cashPrice : 0, kLabelX);
    _addUnlockText(unlockTextForLevel(info ? info->unlockLevel : 0), kLabelX);
}

// changeSubView calls this on each tab of the strip, not just the two whose selection changes, so
// progress made since the last page shows too. A new item tab needs one call to sort out its
// price, lock and unlock text, because the builders do not choose between them.
void ShopTabButton::subViewUpdated(TabButtons selected) {
    const bool isSelected = selected == _tabId;
    if (_shine) {
        _shine->setPosition(isSelected ? _shineRestPosition + kPressedDrop : _shineRestPosition);
        if (_shineBackground)
            _shineBackground->updateOpacity(isSelected ? kSelectedShineOpacity : kUnselectedShineOpacity);
    }
    if (_iconHolder)
        _iconHolder->setPosition(isSelected ? _iconHolderRestPosition + kPressedDrop : _iconHolderRestPosition);
    if (_border) _border->setVisible(!isSelected);
    if (_pressedBorder) _pressedBorder->setVisible(isSelected);
    if (_colourBackground) _colourBackground->tintToColor(isSelected ? kSelectedColour : kUnselectedColour);
    if (_numberPlate) _numberPlate->tintToColor(kPlateColour);

    switch (_subViewType) {
    case ShopSubViewPlaceholder: return;
    case ShopSubViewSqueezers: _refreshSqueezer(); return;
    case ShopSubViewAccessories: _refreshAccessory(); return;
    default: _refreshEquipment(); return;
    }
}

// Each refresh starts from here and then shows one set, so that nodes from an earlier state, such
// as the lock after a level-up, do not linger. The check mark and the like-us icon are not
// included; _refreshAccessory handles them itself.
void ShopTabButton::_hideStateElements() {
    ui_detail::setNodesVisible({_upgradeStars.get(), _priceLabel.get(), _numberPlate.get(), _unlockText.get(),
                                _lockIcon.get(), _currencyIcon.get()},
                               false);
}

void ShopTabButton::_refreshSqueezer() {
    const std::shared_ptr<GameData> data = GameData::sharedData();
    const auto info = MachineInfo::infoWithMachineId(_machineId, 0, 0);
    const auto record = data->machineDataWithIdNumber(_machineId);
    const int productLevel = record ? record->productLevel : 0;
    const int unlockLevel = info ? info->unlockLevel : 0;
    // Reaching the unlock level is enough: with an unlock level of 5, a player at level 4 is
    // locked out and one at level 5 is not. Without info the level needed is 0.
    const bool locked = data->playerLevel() < unlockLevel;
    if (info) {
        const auto product =
            ProductsInfo::infoWithProductId(ProductsInfo::productIdWithProductType(info->productType, productLevel));
        if (product && _icon && _shadow) {
            DravikUtil::changeFrameForSprite(_icon, product->iconSpriteName);
            DravikUtil::changeFrameForSprite(_shadow, product->iconSpriteName);
            _icon->setAnchorPoint(product->anchor);
            _shadow->setAnchorPoint(product->anchor);
            _shadow->setColour(kBlack);
            _icon->setPosition(product->offsetA);
            _shadow->setPosition(product->offsetA + _shadowOffset);
            if (locked) {
                _icon->setColour(kBlack);
                _icon->setOpacity(kLockedIconOpacity);
                _shadow->setOpacity(kLockedShadowOpacity);
            }
        }
    }
    _hideStateElements();
    // Bought comes before locked: a machine already owned shows its level even if the player's
    // level is below the unlock level.
    if (record && record->isBought) {
        if (_upgradeStars) {
            _upgradeStars->updateCurrentLevel(productLevel);
            _upgradeStars->setVisible(true);
        }
    } else if (locked) {
        ui_detail::setNodesVisible({_unlockText.get(), _lockIcon.get(), _numberPlate.get()}, true);
    } else {
        ui_detail::setNodesVisible({_priceLabel.get(), _numberPlate.get(), _currencyIcon.get()}, true);
    }
}

// Accessories have no level gate: lock and unlock text stay hidden, and the tab shows a check mark
// when owned, no plate when not for sale, and otherwise the price.
void ShopTabButton::_refreshAccessory() {
    const auto info = ItemsInfo::accessoryInfoWithId(_accessoryId);
    const auto record = GameData::sharedData()->accessoryDataWithId(_accessoryId);
    _hideStateElements();
    const bool owned = record && record->isOwned;
    if (_checkMark) _checkMark->setVisible(owned);
    if (owned) {
        if (_likeUsIcon) _likeUsIcon->setVisible(false);
    } else if (!(info && notForSale(*info))) {
        // Missing info also leads here. The like-us text is shown through this line too, as it is
        // stored in _priceLabel; that tab has no currency icon.
        ui_detail::setNodesVisible({_priceLabel.get(), _numberPlate.get(), _currencyIcon.get()}, true);
    }
}

void ShopTabButton::_refreshEquipment() {
    const std::shared_ptr<GameData> data = GameData::sharedData();
    const auto info = _equipmentId != kNoEquipment ? ItemsInfo::infoWithEquipmentId(_equipmentId) : nullptr;
    const auto record = _equipmentId != kNoEquipment ? data->equipmentDataWithId(_equipmentId) : nullptr;
    _hideStateElements();
    if (record && record->isOwned) {
        if (_upgradeStars) {
            _upgradeStars->updateCurrentLevel(record->generalLevel1 + record->generalLevel2);
            _upgradeStars->setVisible(true);
        }
    } else if (info && data->playerLevel() < info->unlockLevel) {
        ui_detail::setNodesVisible({_unlockText.get(), _lockIcon.get(), _numberPlate.get()}, true);
    } else {
        ui_detail::setNodesVisible({_priceLabel.get(), _numberPlate.get(), _currencyIcon.get()}, true);
    }
}

void ShopTabButton::removeHelperIcon() {
    if (!_hasPointer) return;
    if (_missionPointer) _missionPointer->removeFromParent();
    _missionPointer.reset();
    _hasPointer = false;
}

// Drops the earlier pointer first, so a tab holds one at most. The new one is only stored: adding
// it to the node tree is up to the caller, and removeHelperIcon later detaches it from there. An
// empty pointer just clears the old one.
void ShopTabButton::setMissionPointer(const std::shared_ptr<engine::Node>& pointer) {
    removeHelperIcon();
    _missionPointer = pointer;
    _hasPointer = pointer != nullptr;
}

// The first squeezer tab is left out of the subtraction by the strict comparison and answered by
// the last line, as is any tab out of range. A caller that must tell these apart has to check the
// range first, as initWithItemId does.
MachineIds ShopTabButton::machineIdWithTabId(TabButtons tab) {
    if (tab > TabButtonFirstSqueezer && tab <= TabButtonLastSqueezer)
        return static_cast<MachineIds>(tab - kMachineTabOffset);
    return MachineIdFirst;
}

// Inverse of machineIdWithTabId: inside the range, machine 3 gives tab 48 and tab 48 gives machine
// 3 again. The first machine and any id out of range give TabButtonFirstSqueezer.
TabButtons ShopTabButton::tabButtonIdWithMachineId(MachineIds machine) {
    if (machine > MachineIdFirst && machine <= MachineIdLast) return static_cast<TabButtons>(machine + kMachineTabOffset);
    return TabButtonFirstSqueezer;
}

// Harpoon 1 has no case, because its tab is the default. The jetpacks end there as well, so for
// them the result is not the tab that initWithItemId maps to a jetpack, and the way back does not
// hold.
TabButtons ShopTabButton::tabButtonIdWithEquipmentId(EquipmentIds equipment) {
    switch (equipment) {
    case EquipmentIdHarpoon2: return TabButtons(2);
    case EquipmentIdHarpoon3: return TabButtons(3);
    case EquipmentIdNetGun: return TabButtons(4);
    case EquipmentIdTranquilizer: return TabButtons(5);
    case EquipmentIdTeslaGun: return TabButtons(6);
    case EquipmentIdFreezerGun: return TabButtons(9);
    case EquipmentIdTrap: return TabButtons(7);
    case EquipmentIdTeslaTrap: return TabButtons(8);
    // The jetpacks open the equipment view on its first tab.
    default: return TabButtonFirstEquipment;
    }
}
