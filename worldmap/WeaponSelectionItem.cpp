/*
 * Builds one selectable entry for a weapon, an accessory or "none" and keeps the look that goes
 * with its ownership, ammunition and unlock level. The factories make the node, then the name
 * label, then fill in the item's data. The state methods store opacity factors, which
 * updateAppearanceWithFadeRatio combines with the scroll distance whenever the owner calls it.
 */
#include "worldmap/WeaponSelectionItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "hud/ChallengeIndicator.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"

#include <algorithm>

namespace {

constexpr float kLabelWidth = 145; // points the name shrinks into
const engine::Vec2 kIconPoint(0, 10);
const engine::Vec2 kLabelPoint(0, -36);
const engine::Vec2 kChallengeIconPoint(-40, 40);
constexpr float kFlattenedScaleY = 0.8f;

std::string text(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

std::shared_ptr<WeaponSelectionItem> makeItem() {
    auto item = gn_vantic_allocator<WeaponSelectionItem>::alloc();
    if (!item->initWithFrameName("empty_popup.png")) return {};
    item->setAnchorPoint(engine::Vec2(0, 0));
    return item;
}

} // namespace

std::shared_ptr<WeaponSelectionItem> WeaponSelectionItem::createWithEquipmentId(EquipmentIds id) {
    auto item = makeItem();
    // localInit has to succeed first: the init methods below write to the name label without
    // checking it.
    if (!item || !item->localInit()) return {};
    item->initWithEquipmentId(id);
    return item;
}

std::shared_ptr<WeaponSelectionItem> WeaponSelectionItem::createWithAccessoryId(AccessoryIds id) {
    auto item = makeItem();
    if (!item || !item->localInit()) return {};
    item->initWithAccessoryId(id);
    return item;
}

bool WeaponSelectionItem::localInit() {
    _nameLabel = TextContainer::create("", TextStyles(0), 0.4f, false, kLabelWidth, engine::TextHAlign::Center,
                                       engine::TextVAlign::Center);
    if (!_nameLabel) return false;
    _nameLabel->setPosition(kLabelPoint);
    addChild(_nameLabel, 1);
    GNUtils::setCascadeOpacityEnabledForAllChildren(_nameLabel, true);
    return true;
}

void WeaponSelectionItem::_setNoneLabel() {
    _nameLabel->updateText(text("TEXT_UI_EQUIPMENT_SELECTION_NONE"));
    // Without an icon above it the text moves to the entry's origin. Marking the entry usable lets
    // a roll rest on it instead of scrolling on.
    _nameLabel->setPosition(0, 0);
    usable = true;
}

void WeaponSelectionItem::initWithEquipmentId(EquipmentIds id) {
    equipmentId = id;
    _iconScale = 0.6f;
    isEquipmentEntry = true;
    if (id == kNoEquipment) {
        _setNoneLabel();
        return;
    }
    auto game = GameData::sharedData();
    auto info = ItemsInfo::infoWithEquipmentId(id);
    _nameLabel->updateText(info->selectName);
    _icon = GNUtils::createSprite(info->iconFrame, kIconPoint, _iconScale);
    if (_icon) addChild(_icon);
    auto record = game->equipmentDataWithId(id);
    if (record && record->isOwned) {
        // Owning the weapon is enough to make it usable; running out of ammunition merely dims the
        // icon. Unlimited weapons skip the ammunition check and keep the default full look.
        boughtEquipment = usable = true;
        if (!info->unlimited) {
            if (record->ammoCount > 0)
                updateAppearanceAsUsable();
            else
                updateAppearanceAsNoAmmo();
        }
    } else if (game->playerLevel() < info->unlockLevel) {
        // Reached for weapons the player does not own: at player level 3 an unlock level of 5
        // shows the level text, while from level 5 on the entry reads as not bought.
        updateAppearanceAsLocked(info->unlockLevel);
    } else {
        updateAppearanceAsNotBought();
    }
    if (game->shouldAddChallengeIconForCatchWithCertainEquipment() && game->challengeActiveForEquipment() == id) {
        if (auto challenge = ChallengeIndicator::createWithType(false)) {
            challenge->setPosition(kChallengeIconPoint);
            addChild(challenge);
            challenge->activateIcon(true);
        }
    }
}

void WeaponSelectionItem::initWithAccessoryId(AccessoryIds id) {
    accessoryId = id;
    isEquipmentEntry = false;
    _iconScale = 1.0f;
    if (id == AccessoryIdNone) {
        _setNoneLabel();
        return;
    }
    auto info = ItemsInfo::accessoryInfoWithId(id);
    _nameLabel->updateText(info->name);
    _icon = GNUtils::createSprite(info->tabFrame, kIconPoint, _iconScale);
    if (_icon) addChild(_icon);
    auto record = GameData::sharedData()->accessoryDataWithId(id);
    // Accessories have neither ammunition nor a level lock here, so ownership alone decides.
    usable = record && record->isOwned;
    if (!usable) updateAppearanceAsNotBought();
}

// The icon changes at once, but the label factor takes effect at the next
// updateAppearanceWithFadeRatio call.
void WeaponSelectionItem::_setLook(uint8_t iconOpacity, float iconFactor, float labelFactor) {
    if (_icon) _icon->setOpacity(iconOpacity);
    _iconOpacityFactor = iconFactor;
    _labelOpacityFactor = labelFactor;
}

void WeaponSelectionItem::updateAppearanceAsUsable() {
    _setLook(255, 1.0f, 1.0f);
}

void WeaponSelectionItem::updateAppearanceAsNoAmmo() {
    _setLook(kDimmedIconOpacity, 0.4f, 1.0f);
}

void WeaponSelectionItem::updateAppearanceAsNotBought() {
    _setLook(kDimmedIconOpacity, 0.4f, 0.4f);
    // This replaces the item's name, so it must run after the name has been set or the name would
    // overwrite it.
    _nameLabel->updateText(text("TEXT_SELECT_EQUIPMENT_NOT_BOUGHT"));
}

void WeaponSelectionItem::updateAppearanceAsLocked(int level) {
    _setLook(kDimmedIconOpacity, 0.4f, 0.4f);
    _nameLabel->updateText(GNUtils::textWithNumber(text("TEXT_UI_EQUIPMENT_SELECTION_UNLOCKS_AT_LEVEL"), level));
}

void WeaponSelectionItem::updateAppearanceWithFadeRatio(float a, float b) {
    const float fade = 1 - std::clamp(a, 0.0f, 1.0f);
    _nameLabel->setOpacity(uint8_t(255 * _labelOpacityFactor * fade));
    setScaleY(1 - (1 - kFlattenedScaleY) * std::clamp(b, 0.0f, 1.0f));
}
