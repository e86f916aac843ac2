/*
 * Builds a list entry from a head icon, a badge and a count label, and refreshes the count from
 * the stored game data on request. The sizes are chosen by platform once, at creation. Hovering
 * scales the icon relative to the scale recorded then, leaving badge and label alone.
 */
#include "kiosk/ZombieListItem.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "state/GameData.h"
#include "state/StoredZombiesDataObject.h"

namespace {

struct ItemSizes {
    float iconScale;
    engine::Vec2 iconPosition;
    float badgeScale;
    float labelScale;
};

ItemSizes itemSizes() {
    if (HardwareDetection::platformType() == HardwareDetection::kPhone) return {0.8f, {0, -4}, 0.9f, 0.35f};
    return {0.9f, {0, 0}, 1.0f, 0.4f};
}

// Shared by the badge and the label so that the count stays on its background.
const engine::Vec2 kBadgePosition(30, -25);

} // namespace

std::shared_ptr<ZombieListItem> ZombieListItem::createWithZombieId(ZombieIds id) {
    std::shared_ptr<ZombieListItem> item = gn_vantic_allocator<ZombieListItem>::alloc();
    if (!item->_initWithZombieId(id)) return {};
    return item;
}

bool ZombieListItem::_initWithZombieId(ZombieIds id) {
    // Only the base frame is required; icon, badge and label may each be missing and the entry is
    // still made.
    if (!initWithFrameName(kiosk_detail::kHudEmptyFrame)) return false;
    _zombieId = id;
    _pressRect = DravikMathUtil::centeredRectFromWidth(kPressWidth, kPressHeight);
    const ItemSizes sizes = itemSizes();

    if (auto info = ZombieInfoForProducts::infoWithZombieId(id))
        _icon = GNUtils::createSprite(info->headFrame, sizes.iconPosition, sizes.iconScale);
    if (_icon) {
        addChild(_icon.get());
        // Kept as the resting scale for hovering: 0.8 on a phone, which hover raises to 0.92.
        _iconBaseScale = _icon->scale();
    }
    _countBackground = GNUtils::createSprite("zombie_list_zombie_count_bg.png", kBadgePosition, sizes.badgeScale);
    if (_countBackground) addChild(_countBackground.get());
    _countLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", ""));
    if (_countLabel) {
        addChild(_countLabel.get());
        _countLabel->setPosition(kBadgePosition);
        _countLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _countLabel->setScale(sizes.labelScale);
    }
    // Must come after the id and the label are set, since the update reads both.
    updateCountLabel();
    return true;
}

void ZombieListItem::updateCountLabel() {
    auto stored = GameData::sharedData()->getStoredZombieDataWithZombieId(_zombieId);
    if (stored && _countLabel) _countLabel->setString(DravikMathUtil::numberFormatWithCommas(stored->zombieCount));
}

void ZombieListItem::hover() {
    _scaleIconTo(kHoverScale * _iconBaseScale);
}

void ZombieListItem::hoverOut() {
    _scaleIconTo(_iconBaseScale);
}

void ZombieListItem::_scaleIconTo(float scale) {
    if (!_icon) return;
    // Ends the previous hover tween so that two never run on the icon together. The targets are
    // absolute, so quick hovering in and out does not build up scale.
    _icon->stopActionsWithTag(kHoverTag);
    engine::Action* action = _icon->run(kiosk_detail::sineOutScale(0.1f, scale, scale));
    // The next call finds this tween by its tag; untagged, it would not be stopped.
    action->setTag(kHoverTag);
}
